// Reads movies back with the ffprobe and ffmpeg programs. A movie that they complain about fails the test.
#pragma once

#include "core/image/Dib.h"

#include <QStringList>

#include <vector>

/// The values of ffprobe's entries for the video, such as "stream=width,height" or "frame=pict_type".
QStringList ProbeMovie(const QString& path, const QString& entries);

/// Every frame, at 24 bits.
std::vector<CDib> DecodeMovie(const QString& path);

/// The planes of the first frame as the codec holds them, with nothing converted.
QByteArray DecodePlanes(const QString& path);
