#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class CArchive;

/// The remembered choice of video compressor. A plain value. The AVI writer library uses only its fields; the
/// operations belong to the program.
class CVideoComprState {
public:
    /// The choice of no compression. Stored like the name of a codec, so not translated.
    static constexpr char UncompressedName[] = "Full Frames (Uncompressed)";

    struct tagPARMS {
        double quality = 0;        ///< 0 to 1.
        int32_t dataRate = 0;      ///< Bits per second.
        int32_t keyFrameRate = 0;  ///< Frames from one key frame to the next.
        int32_t pFramesPerKey = 0;
        int32_t windowSize = 0;

        bool operator==(const tagPARMS&) const = default;
    };

    QString name = {};           ///< Empty until a choice is made.
    QByteArray codecState = {};  ///< Means something to the codec alone.
    tagPARMS parms = {};

    bool operator==(const CVideoComprState&) const = default;

    void Serialize(CArchive& archive);

    /// Each reports a failure in a box and returns false; the state, or the old file, is then as it was. UI
    /// thread only.
    bool Read(const QString& path);
    bool Write(const QString& path) const;
};
