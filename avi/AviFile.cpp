#include "avi/AviFile.h"

#include "core/image/Dib.h"
#include "platform/Folders.h"

#include <QFileInfo>

#include <new>

namespace {

constexpr size_t NameSize = 256;
constexpr size_t ErrorTextSize = 160;

}  // namespace

CAviFile::CAviFile()
    : m_handle(PictaveCreate())
{
    if (!m_handle)
        throw std::bad_alloc();
}

CAviFile::~CAviFile()
{
    PictaveDestroy(m_handle);
}

bool CAviFile::Open(const tagPICTAVE_PARMS& parms, const QString& path, const CVideoComprState& compressor)
{
    SetComprState(compressor);
    return PictaveOpen(m_handle, parms, qUtf8Printable(path), false);
}

bool CAviFile::OpenWithDialog(const tagPICTAVE_PARMS& parms, const QString& path)
{
    const QString statePath = GetAppDataFolder() + "/ComprState.dat";
    if (CVideoComprState last; QFileInfo::exists(statePath) && last.Read(statePath))
        SetComprState(last);
    if (!PictaveOpen(m_handle, parms, qUtf8Printable(path), true))
        return false;
    CreateFolder(GetAppDataFolder());
    GetComprState().Write(statePath);
    return true;
}

bool CAviFile::AddFrame(const CDib& frame)
{
    const tagPICTAVE_BITMAP bitmap{frame.GetWidth(), frame.GetHeight(), frame.GetBitCount(),
                                   frame.GetBits().data()};
    return PictaveAddFrame(m_handle, &bitmap);
}

bool CAviFile::Close()
{
    return PictaveClose(m_handle);
}

bool CAviFile::IsCompressed() const
{
    return PictaveIsCompressed(m_handle);
}

CVideoComprState CAviFile::GetComprState() const
{
    CVideoComprState state;
    char name[NameSize];
    PictaveGetComprState(m_handle, name, sizeof name, state.parms, state.codecState);
    state.name = QString::fromUtf8(name);
    return state;
}

void CAviFile::SetComprState(const CVideoComprState& state)
{
    PictaveSetComprState(m_handle, qUtf8Printable(state.name), state.parms, state.codecState);
}

QString CAviFile::GetErrorText() const
{
    if (PictaveGetLastError(m_handle, nullptr) == PictaveError::None)
        return {};
    char error[ErrorTextSize];
    char cause[ErrorTextSize];
    PictaveGetLastErrorString(m_handle, error, cause, ErrorTextSize);
    return QString::fromUtf8(error) + '\n' + QString::fromUtf8(cause);
}
