#pragma once

#include "avi/graph/base/Filter.h"
#include "avi/graph/filters/Codecs.h"

#include <QByteArray>

#include <optional>
#include <vector>

/// The filter that encodes frames with one codec. The encoder is opened when the input is connected, with the
/// settings of that moment. One thread at a time.
class CCompressor final : public IFilter, private IInputPin, private COutputPin {
public:
    using Parms = CVideoComprState::tagPARMS;

    explicit CCompressor(const Codec& codec);

    const Codec& GetCodec() const { return m_codec; }
    bool Can(CompressionCap cap) const { return m_codec.caps.testFlag(cap); }

    const Parms& GetParms() const { return m_parms; }
    /// Each refuses a value out of range, and a setting that the codec does not have.
    Result SetQuality(double quality);
    Result SetCount(CompressionCap cap, int32_t Parms::*setting, int32_t value);

    /// Runs of B frames have a limit, and so a key frame every so many frames needs at least this many P
    /// frames in between; 0 when any number will do.
    int GetFewestPFramesPerKey() const;
    /// The most frames from one key frame to the next that the codec allows with these P frames; 0 for no
    /// limit.
    int GetLongestKeyFrameRate() const;
    /// Ok, or why the codec cannot write the movie that the settings ask for.
    Result CheckSettings() const;
    static constexpr int MaxBFrames = 16;

    /// One of the values of the codec's choice; empty until one is chosen.
    const QByteArray& GetState() const { return m_state; }
    Result SetState(const QByteArray& state);

    IInputPin* GetInputPin() override { return this; }
    COutputPin* GetOutputPin() override { return this; }

private:
    /// Where the key frames, P frames and B frames of a movie come.
    struct FrameRuns {
        int64_t keyFrameRate;
        int64_t span;     ///< The frames after a key frame that the runs and the frames ending them fill.
        int64_t anchors;  ///< The frames that end the runs.

        FrameRuns(const Parms& parms, bool closedGops);
        int CountLongest() const;
        bool AreEqual() const;
        AVPictureType GetType(int64_t number) const;
    };

    bool HasBFrames() const;
    Result ReceiveConnection(const MediaType& type) override;
    void BreakConnection() override;
    Result Receive(const MediaSample& sample) override;
    Result EndOfStream() override;
    Result GetMediaType(int position, MediaType& type) override;

    Result OpenEncoder(AVPixelFormat inputFormat);
    void ApplySettings();
    Result Encode(const AVFrame* frame);
    /// Where the converter writes.
    AVFrame& GetConverted() const { return m_evenFrame ? *m_evenFrame : *m_frame; }
    /// Copies the sample, whose top row and stride are given, into the rows that the converter reads.
    const uint8_t* StageRows(const uint8_t* topRow, int stride);

    const Codec& m_codec;
    Parms m_parms;
    QByteArray m_state;

    VideoInfo m_video;
    int64_t m_frameDuration = 0;
    FfmpegPtr<AVCodecContext> m_encoder;
    FfmpegPtr<AVCodecParameters> m_description;
    FfmpegPtr<SwsContext> m_converter;
    FfmpegPtr<AVFrame> m_frame;
    FfmpegPtr<AVPacket> m_packet;
    std::optional<FrameRuns> m_runs;  ///< The type of each frame, where the encoder is told it.
    FfmpegPtr<AVFrame> m_evenFrame;   ///< At an odd size, the frame converted at the even size.
    bool m_widen = false;             ///< Whether 16-bit frames are widened to 24 bits.
    int m_pixelSize = 0;              ///< Of the frames that the converter reads.
    /// The frames that the converter reads, top-down, where they are not the samples themselves: widened, or
    /// with the last column or row twice.
    std::vector<uint8_t> m_rows;
};
