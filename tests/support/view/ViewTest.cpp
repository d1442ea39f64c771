/*
 * Builds documents and views in pairs and keeps them in m_windows, whose last entry is the one
 * that View, the command table and the waits refer to. StartView saves its snapshot to a file
 * first, so that it opens by the same path as any other document.
 */
#include "tests/support/view/ViewTest.h"

#include <climits>
#include <stdexcept>

CSnapshot EndlessSnapshot()
{
    CSnapshot snapshot = SampleSnapshot({320, 240}, 1e20);
    snapshot.center.x = 0.25;
    snapshot.quality = INT_MAX;
    return snapshot;
}

CViewTest::CViewTest()
    : commands([this] {
        // A function rather than a fixed list, since the last view changes; without a window the
        // one target is null.
        return std::vector<const CCommandTarget*>{m_windows.empty() ? nullptr : &View().GetCommandTarget()};
    })
{
    options.threadCountAuto = false;
    options.threadCount = 2;
}

CViewTest::~CViewTest()
{
    while (!m_windows.empty())
        CloseView();
}

CVelmorinView& CViewTest::StartView(const CSnapshot& snapshot)
{
    const QString path = HomePath("Start.vms");
    if (!snapshot.Save(path) || !OpenView(path))
        throw std::runtime_error("The snapshot does not open");
    return View();
}

CVelmorinView& CViewTest::NewView(const CSnapshot& snapshot)
{
    StartView(snapshot);
    WaitForRender();
    return View();
}

CVelmorinView* CViewTest::OpenView(const QString& path)
{
    Window window{std::make_unique<CVelmorinDoc>(context), nullptr};
    if (path.isEmpty())
        window.document->OnNewDocument("Untitled");
    else if (!window.document->OnOpenDocument(path))
        return nullptr;
    window.view = std::make_unique<CVelmorinView>(*window.document);
    if (!window.view->OnInitialUpdate())
        return nullptr;
    // The view lives on the heap, so the pointer stays good when the vector grows.
    return m_windows.emplace_back(std::move(window)).view.get();
}

void CViewTest::CloseView()
{
    // Moved out first, so that m_windows no longer lists the window while it is destroyed. The
    // view goes before the document it was made from, in the reverse of their declaration.
    const Window closed = std::move(m_windows.back());
    m_windows.pop_back();
}

void CViewTest::WaitForRender()
{
    ASSERT_TRUE(WaitUntil([this] { return !View().IsRendering(); }));
}

QImage CViewTest::Image()
{
    WaitForRender();
    QImage image;
    EXPECT_TRUE(View().GetEngine().GetFrame().ToBitmap(image));
    return image;
}

void CViewTest::Command(CommandId id)
{
    ASSERT_TRUE(commands.Execute(id)) << "command " << int(id) << " is disabled";
    WaitForRender();
}
