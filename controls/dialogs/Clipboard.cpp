#include "controls/dialogs/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtEndian>

#include <limits>
#include <utility>

namespace {

constexpr qsizetype PrefixSize = sizeof(qint32) + 16;

}  // namespace

CClipboard::CClipboard(QString formatName)
    : m_format(std::move(formatName))
{
}

bool CClipboard::Write(const QByteArray& data) const
{
    if (data.size() > std::numeric_limits<qint32>::max() - PrefixSize)
        return false;
    QByteArray block(PrefixSize, '\0');
    qToLittleEndian(static_cast<qint32>(data.size()), block.data());
    auto* contents = new QMimeData;
    contents->setData(m_format, block + data);
    QGuiApplication::clipboard()->setMimeData(contents);
    return true;
}

std::optional<QByteArray> CClipboard::Read() const
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    const QByteArray block = contents ? contents->data(m_format) : QByteArray();
    if (block.size() < PrefixSize)
        return std::nullopt;
    const auto length = qFromLittleEndian<qint32>(block.constData());
    if (length < 0 || length > block.size() - PrefixSize)
        return std::nullopt;
    return block.mid(PrefixSize, length);
}

bool CClipboard::IsAvailable() const
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    return contents && contents->hasFormat(m_format);
}
