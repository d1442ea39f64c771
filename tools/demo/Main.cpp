// Makes a project of snapshot files. Its items have thumbnails but no cached images, which keeps it small
// and lets the demo give them another palette.

#include "core/engine/DibEngine.h"
#include "core/util/OptionsInfo.h"
#include "docview/document/Project.h"
#include "platform/Archive.h"
#include "platform/Limits.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Samples along each side of a pixel, so 16 samples make one.
constexpr int ThumbnailAntialias = 4;

// Renders a copy at thumbnail size, and hands only thumbRect and thumbnail back to the snapshot,
// whose own size and antialiasing stay as loaded. When it returns false, the snapshot is
// unchanged.
bool RenderThumbnail(CSnapshot& snapshot, QSize size)
{
    CSnapshot small(snapshot);
    small.imgSize = size;
    small.antialias = ThumbnailAntialias;

    CDibEngine engine;
    // One thread, and no object to notify: WaitForIdle below takes the place of a message.
    if (!engine.Create(nullptr, 1) || !engine.CreateFrame(size.width(), size.height(), 24, small.antialias) ||
        !engine.SetColorTable(small.palette, small.quality, small.cycleLen, small.colorOfs))
        return false;
    RENDER_INFO request = small.MakeRequest(0);
    // The request points to the engine's own buffer, so this has to follow CreateFrame.
    request.escTimes = engine.GetEscTimeBuffer();
    engine.SetPrecision(small.GetMathPrec());
    engine.Render(request, small.GetBounds());
    engine.WaitForIdle();

    QImage image;
    if (!engine.GetFrame().ToBitmap(image))
        return false;
    // Read before the image is moved away on the next line.
    snapshot.thumbRect = image.rect();
    snapshot.thumbnail.Create(std::move(image));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    LetWritesFailAtFileSizeLimit();
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("Usage: velmorin-make-demo PROJECT SNAPSHOT...\n", stderr);
        return EXIT_FAILURE;
    }

    CProject project;
    project.thumbSize = COptionsInfo().thumbSize;
    project.cyclingRate = project.recordInfo.cycleRate;
    // A valid index, because the check above ensures at least one snapshot.
    project.currentIndex = 0;
    for (const QString& path : arguments.sliced(2)) {
        const CRefPtr<CSnapshot> snapshot = MakeRef<CSnapshot>();
        // One bad snapshot ends the run before the project file is written.
        if (!snapshot->Load(path) || !RenderThumbnail(*snapshot, project.thumbSize)) {
            std::fprintf(stderr, "Can't render %s.\n", qUtf8Printable(path));
            return EXIT_FAILURE;
        }
        project.history.push_back({snapshot});
    }
    const bool saved = ReportErrors(
        [&] { CArchive::SaveFile(arguments[1], [&](CArchive& archive) { project.Serialize(archive); }); });
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
