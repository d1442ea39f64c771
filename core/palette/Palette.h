#pragma once

#include "core/palette/Gradient.h"

#include <QCoreApplication>
#include <QString>

class CTextFile;

/// How a plain list of colours (.map, .pal) maps to a palette.
struct RGBListFlags {
    bool firstIsBackground = false;
    bool smoothWrap = false;  ///< The last entry stops one step short of the first.
};

/// Turns escape times into colours: a gradient, the colour of the points that never escape, and a name.
/// Reading that fails leaves it as it was. One thread at a time; the operations that take a path show
/// their own messages and belong to the UI thread.
class DPalette : public CGradient {
    Q_DECLARE_TR_FUNCTIONS(DPalette)

public:
    using CGradient::CGradient;

    ColorRef background = 0;
    QString name;
    // The editor's state: copied, but neither compared nor stored.
    int currentPoint = -1;
    bool modified = false;

    void Copy(const DPalette& source) { *this = source; }
    bool operator==(const DPalette& other) const;

    /// Fills `count` entries. The gradient repeats every `cycleLength` of them (0: it is spread over all),
    /// and starts `colorOffset` cycles in. Allocates nothing.
    void MakeColorTable(ColorRef* table, int count, int cycleLength, double colorOffset) const;

    /// The text form (.vmc), which also ends a snapshot file.
    void Write(CTextFile& file) const;
    bool Read(CTextFile& file);
    bool Save(const QString& path) const;
    bool Load(const QString& path);
    /// Whether the file starts like a palette. True when it cannot be read, so that Load gets to say why.
    static bool IsPaletteFile(const QString& path);

    /// `count` includes the background. False when it is too small.
    bool WriteRGBList(CTextFile& file, int count, RGBListFlags flags) const;
    bool ReadRGBList(CTextFile& file, RGBListFlags flags);
    bool Export(const QString& path, int count, RGBListFlags flags) const;
    bool Import(const QString& path, RGBListFlags flags);

    void Serialize(CArchive& ar);
};
