#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// One entry of a file chooser's list of types.
struct FilterEntry {
    QString description;
    QStringList patterns;
};

/// Splits "Description|*.a;*.b|All Files (*.*)|*.*||".
std::vector<FilterEntry> ParseFileFilter(const QString& filter);
