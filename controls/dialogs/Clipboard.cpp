#include "controls/dialogs/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QtEndian>

#include <limits>
#include <utility>

namespace {

constexpr qsizetype PrefixSize = sizeof(qint32) + 16;

/// The formats on the clipboard, asked of its owner once after each change. The commands ask before every
/// wait for input, and a program that holds the clipboard but never answers would keep each of those
/// questions waiting for seconds.
class CClipboardFormats : public QObject {
public:
    CClipboardFormats()
        : QObject(QGuiApplication::clipboard())
    {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { m_formats.reset(); });
    }

    static CClipboardFormats& Instance()
    {
        static QPointer<CClipboardFormats> formats;  // The clipboard owns it.
        if (!formats)
            formats = new CClipboardFormats;
        return *formats;
    }

    bool Contains(const QString& format)
    {
        if (!m_formats) {
            const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
            m_formats = contents ? contents->formats() : QStringList();
        }
        return m_formats->contains(format);
    }

private:
    std::optional<QStringList> m_formats;
};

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
    return CClipboardFormats::Instance().Contains(m_format);
}
