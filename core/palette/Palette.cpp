/*
 * Builds colour tables from a palette and moves palettes to and from text, colour lists and
 * archives. Each reader fills a local palette and moves it into this one only once everything has
 * been read, so a failure changes nothing. Save, Load, Export and Import open the file and hand it
 * to the functions that work on a CTextFile, all inside ReportErrors.
 */
#include "core/palette/Palette.h"

#include "core/palette/GradientIter.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString NextLine(CTextFile& file)
{
    // A missing line becomes an empty one: the scans for the header and the points then fail,
    // while a missing name is just empty.
    return file.ReadLine().value_or(QString());
}

/// Fills in what the header says of the palette, and returns its point count.
std::optional<int> ReadHeader(CTextFile& file, DPalette& palette)
{
    int count = 0;
    int model = 0;
    int spaceEvenly = 0;
    if (ScanText(NextLine(file), "Palette %d %d %d %x", &count, &model, &spaceEvenly, &palette.background) !=
        4)
        return std::nullopt;
    palette.colorModel = static_cast<ColorModel>(model);
    palette.spaceEvenly = spaceEvenly != 0;
    return count;
}

void WriteRGBLine(CTextFile& file, ColorRef color)
{
    file.Write(FormatText("%d %d %d\n", GetRed(color), GetGreen(color), GetBlue(color)));
}

/// One entry of a colour list; a channel outside 0..255 is a bad line, as it cannot be told what was meant.
std::optional<ColorRef> ParseRGBLine(const QString& line)
{
    int channels[3] = {};
    if (ScanText(line, "%d %d %d", &channels[0], &channels[1], &channels[2]) != 3 ||
        !std::ranges::all_of(channels, [](int channel) { return channel >= 0 && channel <= 255; }))
        return std::nullopt;
    // Red goes into the low byte: 255 128 0 gives 0x000080FF. The range check above keeps a
    // channel from spilling into its neighbour.
    return static_cast<ColorRef>(channels[0] | channels[1] << 8 | channels[2] << 16);
}

}  // namespace

bool DPalette::operator==(const DPalette& other) const
{
    return CGradient::operator==(other) && background == other.background && name == other.name;
}

void DPalette::MakeColorTable(ColorRef* table, int count, int cycleLength, double colorOffset) const
{
    // A cycle of 0, or one at least as long as the table, spreads the gradient over the whole
    // table.
    const int period = cycleLength > 0 && cycleLength < count ? cycleLength : count;
    CGradientIter gradient(*this);
    for (int i = 0; i < period; ++i) {
        // With a period of 100 and an offset of 0.25, entry 80 gives 80 + 25 = 105, which wraps to
        // 5 and so to position 0.05. A negative offset can leave fmod's result negative, hence the
        // added period.
        double step = std::fmod(i + period * colorOffset, period);
        if (step < 0)
            step += period;
        table[i] = gradient.GetColor(step / period).ToColorRef();
    }
    // Each copy doubles the whole cycles in the table.
    for (int filled = period; filled < count;) {
        // The length never exceeds what is filled, so source and target do not overlap. With a
        // period of 100 and 350 entries, the filled part grows from 100 to 200 to 350.
        const int length = std::min(filled, count - filled);
        std::copy_n(table, length, table + filled);
        filled += length;
    }
}

void DPalette::Write(CTextFile& file) const
{
    file.Write(FormatText("Palette\t%d\t%d\t%d\t%x\n", GetSize(), static_cast<int>(colorModel), spaceEvenly,
                          background));
    for (const auto& [pos, color] : *this)
        file.Write(FormatText("%.15g\t%.15g\t%.15g\t%.15g\n", pos, color[0], color[1], color[2]));
    file.Write(name + '\n');
}

bool DPalette::Read(CTextFile& file)
{
    DPalette read;
    const std::optional<int> count = ReadHeader(file, read);
    if (!count || *count < 0)
        return false;
    // The count is only a claim, so the array grows with the lines that are really there.
    while (read.GetSize() < *count) {
        auto& [pos, color] = read.emplace_back();
        if (ScanText(NextLine(file), "%lf %lf %lf %lf", &pos, &color[0], &color[1], &color[2]) != 4)
            return false;
    }
    read.name = NextLine(file);
    *this = std::move(read);
    return true;
}

bool DPalette::Save(const QString& path) const
{
    return ReportErrors([&] { CTextFile::Save(path, [this](CTextFile& file) { Write(file); }); });
}

bool DPalette::Load(const QString& path)
{
    return ReportErrors([&] { CTextFile::Load(path, [this](CTextFile& file) { return Read(file); }); });
}

bool DPalette::IsPaletteFile(const QString& path)
{
    try {
        // A header that does not match has to arrive below as a CArchiveException, since a normal
        // return from Load means yes.
        CTextFile::Load(path, [](CTextFile& file) {
            DPalette scratch;
            return ReadHeader(file, scratch).has_value();
        });
        return true;
    } catch (const CFileException&) {
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

bool DPalette::WriteRGBList(CTextFile& file, int count, RGBListFlags flags) const
{
    if (flags.firstIsBackground) {
        WriteRGBLine(file, background);
        // The background takes one of the lines, so a count of 256 leaves 255 for the gradient.
        --count;
    }
    if (!flags.smoothWrap && count <= 1)
        return false;

    // The positions match those that SpaceEvenly gives on import with the same flags. Without wrap
    // the last colour lies at 1, and the test above keeps steps from being 0.
    const double steps = flags.smoothWrap ? count : count - 1;
    CGradientIter gradient(*this);
    for (int i = 0; i < count; ++i)
        WriteRGBLine(file, gradient.GetColor(i / steps).ToColorRef());
    return true;
}

bool DPalette::ReadRGBList(CTextFile& file, RGBListFlags flags)
{
    DPalette read;
    // Blank lines are only allowed at the end, where editors like to leave them.
    int blankLines = 0;
    while (const std::optional<QString> line = file.ReadLine()) {
        if (line->trimmed().isEmpty()) {
            ++blankLines;
            continue;
        }
        const std::optional<ColorRef> color = ParseRGBLine(*line);
        if (blankLines > 0 || !color)
            return false;
        read.emplace_back().Set(DRGB::FromColorRef(*color));
    }
    // An empty result from ReadLine counts as the end of the list only if the file agrees.
    if (!file.AtEnd())
        return false;
    if (flags.firstIsBackground) {
        if (read.empty())
            return false;
        read.background = read.front().AsRGB().ToColorRef();
        read.RemoveAt(0);
    }
    // Positions depend on the number of points, so they are set only after the background has been
    // taken out.
    read.SpaceEvenly(flags.smoothWrap);
    *this = std::move(read);
    return true;
}

bool DPalette::Export(const QString& path, int count, RGBListFlags flags) const
{
    return ReportErrors([&] {
        CTextFile::Save(path, [&](CTextFile& file) {
            if (!WriteRGBList(file, count, flags))
                throw CException(tr("Error exporting palette."));
        });
    });
}

bool DPalette::Import(const QString& path, RGBListFlags flags)
{
    return ReportErrors([&] {
        CTextFile::Load(path, [&](CTextFile& file) {
            if (!ReadRGBList(file, flags))
                throw CException(tr("Error importing palette."));
            return true;
        });
    });
}

void DPalette::Serialize(CArchive& ar)
{
    // One lambda for both directions keeps the order of the fields the same in storing and
    // loading.
    const auto exchange = [&ar](DPalette& palette) {
        palette.CGradient::Serialize(ar);
        ar.Exchange(palette.background, palette.name);
    };
    if (ar.IsStoring())
        return exchange(*this);
    DPalette loaded;
    exchange(loaded);
    *this = std::move(loaded);
}
