/*
 * Describes the parameters a grid can edit: how a snapshot's value is named, limited, read,
 * written and shown. Values travel as double in both directions, so a caller can treat the rows
 * alike whatever the member's own type. SnapshotParams makes the table on its first call and then
 * hands out that same one. Format goes through a row's own getter and turns the number into text
 * by the row's kind.
 */
#include "docview/bars/SnapshotParam.h"

#include "core/snapshot/Snapshot.h"
#include "core/util/ValueText.h"

#include <QCoreApplication>

#include <climits>
#include <type_traits>

namespace {

constexpr int MinMathPrec = 64;

template <auto Field>
double Get(const CSnapshot& snapshot)
{
    return static_cast<double>(snapshot.*Field);
}

// The cast drops any fraction and checks no range, so the value must lie within the row's limits
// beforehand: 2.9 written to an int member becomes 2.
template <auto Field>
void Set(CSnapshot& snapshot, double value)
{
    snapshot.*Field = static_cast<std::remove_reference_t<decltype(snapshot.*Field)>>(value);
}

constexpr Limits<double> Widen(Limits<int> limits)
{
    return {double(limits.min), double(limits.max)};
}

class CParamTable {
    Q_DECLARE_TR_FUNCTIONS(CParamTable)

public:
    // The entries must stand in the order of ParamRow, which indexes them. The array's size does
    // not enforce this: with an entry too few, the last one would be left with null accessors.
    static std::array<SnapshotParam, ParamRowCount> Make()
    {
        using enum SnapshotParam::Kind;
        using S = CSnapshot;
        // clang-format off
        return {{
            {tr("Fractal Type"), Choice, {}, UndoCode::FractalType, Get<&S::fracType>, Set<&S::fracType>,
             {tr("Mandelbrot"), tr("Newton"), tr("Mandelbar")}},
            {tr("Image Width"), Integer, Widen(S::ImgSizeLimits), UndoCode::ImageSize,
             [](const S& s) { return double(s.imgSize.width()); },
             [](S& s, double value) { s.imgSize.setWidth(int(value)); }},
            {tr("Image Height"), Integer, Widen(S::ImgSizeLimits), UndoCode::ImageSize,
             [](const S& s) { return double(s.imgSize.height()); },
             [](S& s, double value) { s.imgSize.setHeight(int(value)); }},
            {tr("Quality"), Integer, {1, INT_MAX}, UndoCode::Quality, Get<&S::quality>, Set<&S::quality>},
            {tr("Antialiasing"), Integer, Widen(S::AntialiasLimits), UndoCode::Antialiasing,
             Get<&S::antialias>, Set<&S::antialias>},
            {tr("Cycle Length"), Integer, {0, INT_MAX}, UndoCode::CycleLength,
             Get<&S::cycleLen>, Set<&S::cycleLen>},
            {tr("Color Offset"), Real, {0, 1}, UndoCode::ColorOffset, Get<&S::colorOfs>, Set<&S::colorOfs>},
            {tr("Math Precision"), Integer, {MinMathPrec, S::MathPrecLimits.max}, UndoCode::MathPrecision,
             [](const S& s) { return double(s.GetMathPrec()); },
             [](S& s, double value) { s.SetMathPrec(int(value)); }},
            {tr("Deep Zoom"), Choice, {}, UndoCode::DeepZoom, Get<&S::deepZoom>, Set<&S::deepZoom>,
             {tr("No"), tr("Yes")}},
            {tr("Exponent"), Integer, {MinExponent, MaxExponent}, UndoCode::Exponent,
             Get<&S::exponent>, Set<&S::exponent>},
        }};
        // clang-format on
    }
};

}  // namespace

QString SnapshotParam::Format(const CSnapshot& snapshot) const
{
    const double value = get(snapshot);
    if (kind == Kind::Real)
        return FormatValue(value);
    // A choice's value is its index in the list, so a deep zoom of true reads as 1 and shows the
    // second name. QStringList::value gives an empty string for an index outside the list.
    return kind == Kind::Choice ? choices.value(int(value)) : FormatValue(int(value));
}

const std::array<SnapshotParam, ParamRowCount>& SnapshotParams()
{
    // Made at the first call, so the names are in the language installed by then and keep it
    // afterwards.
    static const std::array<SnapshotParam, ParamRowCount> params = CParamTable::Make();
    return params;
}
