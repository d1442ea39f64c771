// A folder of frames, each a BMP file named after its number. Any thread.
#pragma once

#include <QString>

#include <set>

inline constexpr char BitmapExtension[] = ".bmp";

QString GetBitmapPath(const QString& folder, int frame);

/// The numbers with which the names of the folder's files of that extension begin.
std::set<int> GetNumberedFiles(const QString& folder, const QString& extension);
