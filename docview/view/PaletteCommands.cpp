#include "docview/view/PaletteCommands.h"

#include "controls/command/CommandTarget.h"
#include "controls/command/RecentItemList.h"
#include "controls/dialogs/MultiFileDlg.h"
#include "core/util/Folders.h"
#include "core/util/PathStr.h"
#include "docview/view/VelmorinView.h"
#include "platform/Settings.h"

#include <utility>

namespace {

constexpr char FilePreviewName[] = "PaletteFilePreview";

CMultiFileDlg MakeChooser(const CVelmorinView& view, PaletteFormat format, FilePrompt::Mode mode)
{
    const bool native = format == PaletteFormat::Native;
    CFolders& folders = view.GetContext().folders;
    return CMultiFileDlg(
        {.mode = mode,
         .fileName = mode == FilePrompt::Mode::Save ? view.GetSnapshot().palette.name : QString(),
         .filter =
             native ? CPaletteCommands::tr("Velmorin Palette Files (*.vmc)|*.vmc|All Files (*.*)|*.*||")
                    : CPaletteCommands::tr("Palette Files (*.map, *.pal)|*.map;*.pal|All Files (*.*)|*.*||"),
         .defaultExtensions = {native ? ".vmc" : ".pal"}},
        native ? &folders.paletteFolder : &folders.importFolder);
}

}  // namespace

CPaletteCommands::CPaletteCommands(CVelmorinView& view)
    : m_view(view)
{
    using enum CommandId;
    CCommandTarget& target = view.GetCommandTarget();
    target.Add(PaletteOpen, [this] { OpenPaletteDlg(PaletteFormat::Native); });
    target.Add(PaletteImport, [this] { OpenPaletteDlg(PaletteFormat::ColorList); });
    target.Add(PaletteSave, [this] { OnSave(); });
    target.Add(PaletteExport, [this] { OnExport(); });
    target.Add(PaletteInvertColor, [this] { OnInvertColor(); });
    target.Add(PaletteRotateHue, [this] { OnRotateHue(); });
    target.AddRange(
        PaletteRecentFirst, PaletteRecentLast, [this](int index) { OpenRecent(index); },
        [this](CCmdUI& ui) { m_view.GetContext().recentPalettes.UpdateMenu(ui); });
}

bool CPaletteCommands::OpenPalette(const QString& path, PaletteFormat format, bool addItem)
{
    const bool import = format == PaletteFormat::ColorList;
    DPalette palette;
    if (!(import ? palette.Import(path, m_view.GetOptions().GetPaletteImportFlags()) : palette.Load(path)))
        return false;
    palette.name = GetPathTitle(path);

    m_view.EditPalette() = std::move(palette);
    m_view.Recolor(addItem ? Remember::Item : Remember::No, UndoCode::OpenPalette);
    m_view.NotifyPaletteChanged();
    if (addItem)
        m_view.GetContext().recentPalettes.Add(path);
    return true;
}

bool CPaletteCommands::SavePalette(const QString& path)
{
    DPalette nameless = m_view.GetSnapshot().palette;
    nameless.name.clear();
    if (!nameless.Save(path))
        return false;
    m_view.EditPalette().name = GetPathTitle(path);
    m_view.NotifyPaletteChanged();
    m_view.GetContext().recentPalettes.Add(path);
    return true;
}

void CPaletteCommands::OpenPaletteDlg(PaletteFormat format)
{
    const DPalette before = m_view.GetSnapshot().palette;
    bool preview = CSettings::GetFlag(SettingsSection, FilePreviewName, false);
    CMultiFileDlg chooser = MakeChooser(m_view, format, FilePrompt::Mode::Open);
    chooser.EnablePreview(preview, [&](const QString& path) { OpenPalette(path, format, false); });
    const bool chosen = chooser.DoModal();
    CSettings::WriteFlag(SettingsSection, FilePreviewName, preview);

    // The file is read even after a preview: what is on show may have come from another one.
    if (!chosen || !OpenPalette(chooser.GetPathName(), format, true))
        m_view.SetPalette(before, Remember::No);
    if (chosen)
        emit m_view.PaletteFileChosen(chooser.GetPathName());
}

void CPaletteCommands::OpenRecent(int index)
{
    CRecentItemList& recent = m_view.GetContext().recentPalettes;
    const QString path = recent.Items().at(index);
    if (!OpenPalette(path, DPalette::IsPaletteFile(path) ? PaletteFormat::Native : PaletteFormat::ColorList,
                     true))
        recent.Remove(index);
}

void CPaletteCommands::OnSave()
{
    CMultiFileDlg chooser = MakeChooser(m_view, PaletteFormat::Native, FilePrompt::Mode::Save);
    if (chooser.DoModal())
        SavePalette(chooser.GetPathName());
}

void CPaletteCommands::OnExport()
{
    const COptionsInfo& options = m_view.GetOptions();
    CMultiFileDlg chooser = MakeChooser(m_view, PaletteFormat::ColorList, FilePrompt::Mode::Save);
    if (chooser.DoModal())
        m_view.GetSnapshot().palette.Export(chooser.GetPathName(), options.palExportSize,
                                            options.GetPaletteImportFlags());
}

void CPaletteCommands::OnInvertColor()
{
    m_view.EditPalette().InvertColor();
    m_view.NotifyPaletteChanged();
    m_view.Recolor(Remember::Coalesce, UndoCode::InvertColor);
}

void CPaletteCommands::OnRotateHue()
{
    m_view.EditPalette().RotateHue(m_view.GetOptions().hueRotation / DegreesPerTurn);
    m_view.NotifyPaletteChanged();
    m_view.Recolor(Remember::Coalesce, UndoCode::RotateHue);
}
