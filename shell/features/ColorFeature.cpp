/*
 * Creates the three colour dialogs, wraps each in a bar and wires them to the frame's signals. A
 * change of the current view reaches all three dialogs, and recording locks their controls until
 * it ends. Palette files travel the other way: a file chosen in a view sets the browser folder,
 * and a dropped one is opened in the view it fell on.
 */
#include "shell/features/ColorFeature.h"

#include "docview/color/ColorCyclingDlg.h"
#include "docview/color/ColorMappingDlg.h"
#include "docview/color/PaletteDlg.h"
#include "docview/view/VelmorinView.h"
#include "shell/frame/FrameServices.h"

// The bars take the dialogs as arguments, so the dialog pointers must stay declared before them.
CColorFeature::CColorFeature(CFrameServices& services)
    : m_palette(new CPaletteDlg)
    , m_mapping(new CColorMappingDlg)
    , m_cycling(new CColorCyclingDlg)
    , m_paletteBar("PaletteBar", m_palette->windowTitle(), m_palette)
    , m_mappingBar("ColorMappingBar", tr("Color Mapping"), m_mapping)
    , m_cyclingBar("ColorCyclingBar", tr("Color Cycling"), m_cycling)
{
    services.bars.Add(Bar::Palette, m_paletteBar);
    services.bars.Add(Bar::ColorMapping, m_mappingBar);
    services.bars.Add(Bar::ColorCycling, m_cyclingBar);
    // Only the palette's title can change later; the other two bars keep the fixed titles given
    // above.
    connect(m_palette, &QWidget::windowTitleChanged, &m_paletteBar, &QWidget::setWindowTitle);

    connect(&services.documents, &CDocumentManager::CurrentViewChanged, this, [this](CVelmorinView* view) {
        m_palette->SetView(view);
        m_mapping->SetView(view);
        m_cycling->SetView(view);
    });
    connect(&services.modes, &CDisplayModes::RecordingModeChanged, this, [this](bool recording) {
        m_palette->EnableEditing(!recording);
        m_mapping->EnableControls(!recording);
        m_cycling->EnableControls(!recording);
    });

    connect(&services.documents, &CDocumentManager::ViewAdded, this, [this, &services](CVelmorinView& view) {
        connect(&view, &CVelmorinView::PaletteFileChosen, this,
                [&services](const QString& path) { services.SetBrowserFolder(BrowserPane::Palettes, path); });
    });
    connect(&services.drops, &CFileDrops::PaletteDropped, this,
            [](CVelmorinView& view, const QString& path, bool import) {
                view.OpenPalette(path, import ? PaletteFormat::ColorList : PaletteFormat::Native);
            });
}
