/*
 * Tests the palette commands on a view with one history item: opening with a preview, saving,
 * export and import, the list of recent files, and color changes. The scripted user chooses the
 * files, and can act while the chooser is open. Each test then checks the palette, the number of
 * items and the recent list together, since a failed or cancelled action must leave all three
 * alone.
 */
#include "platform/Settings.h"
#include "tests/support/view/ViewTest.h"

#include <QFile>

using enum CommandId;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class PaletteCommands : public CViewTest {
protected:
    PaletteCommands() { NewView(); }

    const DPalette& Palette() { return View().GetSnapshot().palette; }
    int ItemCount() { return View().GetHistory().GetCount(); }

    // Writes a palette of two points, the first a pure red of the given strength, by which the
    // tests recognize the file.
    static QString WritePalette(const QString& name, double red)
    {
        EXPECT_TRUE((DPalette{{0, {red, 0, 0}}, {0.5, {1, 1, 1}}}.Save(HomePath(name))));
        return HomePath(name);
    }

    /// Opens the chooser, previews one file, and leaves it with another, or with Cancel.
    void PreviewThenChoose(const QString& previewed, const QString& chosen)
    {
        // Runs while the chooser is open, so the check sees the preview in the view itself. An
        // empty choice stands for Cancel.
        User().WillChooseFile([&](const FilePrompt& prompt) -> std::optional<FileChoice> {
            *prompt.preview = true;
            prompt.onHighlight(previewed);
            EXPECT_EQ(Palette().name, "Previewed");
            return chosen.isEmpty() ? std::nullopt : std::optional(FileChoice{{chosen}});
        });
        Command(PaletteOpen);
    }
};

}  // namespace

TEST_F(PaletteCommands, APreviewNeverOutlivesTheChooser)
{
    const DPalette before = Palette();
    const QImage image = Image();
    const QString previewed = WritePalette("Previewed.vmc", 0.25);

    // Cancel is silent, while a damaged file brings one message. Both must restore the palette and
    // the image, without a new item or a recent entry.
    for (const QString& chosen : {QString(), WriteBytes(HomePath("Damaged.vmc"), "Palette\t9")}) {
        PreviewThenChoose(previewed, chosen);
        EXPECT_THAT(User().TakeMessages(), SizeIs(chosen.isEmpty() ? 0 : 1));
        EXPECT_EQ(Palette(), before);
        EXPECT_TRUE(Image() == image);
        EXPECT_EQ(ItemCount(), 1);
        EXPECT_THAT(recentPalettes.Items(), IsEmpty());
    }
    // The fallback is false, so true proves that the preview switch was stored, even though no
    // palette has been opened yet.
    EXPECT_TRUE(CSettings::GetFlag(SettingsSection, "PaletteFilePreview", false));

    PreviewThenChoose(previewed, WritePalette("Chosen.vmc", 0.75));
    EXPECT_EQ(Palette().name, "Chosen");
    EXPECT_EQ(Palette()[0].color[0], 0.75);
    EXPECT_EQ(ItemCount(), 2);
    Command(EditUndo);
    EXPECT_EQ(Palette(), before);
}

TEST_F(PaletteCommands, WhatIsSavedOrExportedComesBackThroughTheRecentList)
{
    const size_t points = Palette().size();
    User().WillChooseFile(HomePath("Mine.vmc"));
    Command(PaletteSave);
    EXPECT_EQ(Palette().name, "Mine");

    options.palExportSize = 20;
    View().OnOptionsChanged();
    // The import reads back the 20 colors that the export wrote. Both use the same file, which is
    // listed once, and ahead of the older one.
    for (const CommandId command : {PaletteExport, PaletteImport}) {
        User().WillChooseFile(HomePath("List.map"));
        Command(command);
    }
    EXPECT_EQ(Palette().size(), 20u);
    EXPECT_THAT(recentPalettes.Items(), ElementsAre(HomePath("List.map"), HomePath("Mine.vmc")));

    // The second entry is Mine.vmc, which opening moves to the front. That makes List.map the
    // second, so the same command opens the other file next time.
    Command(PaletteRecentFirst + 1);
    EXPECT_EQ(Palette().size(), points);
    Command(PaletteRecentFirst + 1);
    EXPECT_EQ(Palette().name, "List");

    // The deleted file is second in the list again; failing to open it also removes it from there.
    QFile::remove(HomePath("Mine.vmc"));
    Command(PaletteRecentFirst + 1);
    EXPECT_THAT(User().TakeMessages(), SizeIs(1));
    EXPECT_THAT(recentPalettes.Items(), ElementsAre(HomePath("List.map")));
}

TEST_F(PaletteCommands, AFailedSaveNeitherRenamesNorIsRemembered)
{
    const DPalette before = Palette();
    EXPECT_FALSE(View().SavePalette(HomePath("missing/Mine.vmc")));
    EXPECT_THAT(User().TakeMessages(), SizeIs(1));
    EXPECT_EQ(Palette(), before);
    EXPECT_THAT(recentPalettes.Items(), IsEmpty());
}

TEST_F(PaletteCommands, RepeatedRotationsAreOneStep)
{
    View().OpenPalette(WritePalette("Red.vmc", 1), PaletteFormat::Native);
    WaitForRender();
    const auto firstColor = [this] { return Palette()[0].AsRGB().ToColorRef(); };
    // Two rotations turn red into green, and inverting (0, 255, 0) gives (255, 0, 255).
    Command(PaletteRotateHue);
    Command(PaletteRotateHue);
    EXPECT_EQ(firstColor(), MakeColorRef(0, 255, 0));
    Command(PaletteInvertColor);
    EXPECT_EQ(firstColor(), MakeColorRef(255, 0, 255));
    // The start, the opened palette, both rotations as one, and the inversion. Two undos therefore
    // lead back to red.
    EXPECT_EQ(ItemCount(), 4);
    Command(EditUndo);
    Command(EditUndo);
    EXPECT_EQ(firstColor(), MakeColorRef(255, 0, 0));
}
