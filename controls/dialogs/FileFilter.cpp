/*
 * Splits a filter string into pairs of description and patterns; a last field without a partner is
 * dropped.
 */
#include "controls/dialogs/FileFilter.h"

std::vector<FilterEntry> ParseFileFilter(const QString& filter)
{
    const QStringList fields = filter.split(u'|', Qt::SkipEmptyParts);
    std::vector<FilterEntry> types;
    for (qsizetype index = 0; index + 1 < fields.size(); index += 2)
        types.push_back({fields[index], fields[index + 1].split(u';')});
    return types;
}
