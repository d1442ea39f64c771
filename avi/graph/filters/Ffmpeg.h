// FFmpeg's libraries for C++, and the translations between their terms and the graph's.
#pragma once

#include "avi/graph/base/Media.h"
#include "avi/graph/base/Result.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

struct FfmpegDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVCodecParameters* parameters) const { avcodec_parameters_free(&parameters); }
    void operator()(AVFormatContext* context) const { avformat_free_context(context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* context) const { sws_freeContext(context); }
    void operator()(AVIOContext* context) const
    {
        av_free(context->buffer);
        avio_context_free(&context);
    }
};

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

/// Ok for what is not negative.
Result ResultFromFfmpeg(int code);

/// AV_PIX_FMT_NONE for what is not uncompressed video in direct colour.
AVPixelFormat GetPixelFormat(MediaType::Subtype subtype);

/// Whether the type is video of a size and a frame rate that a movie can have.
Result CheckVideo(const MediaType& type);

/// The length of a frame in seconds, in terms small enough for every codec.
AVRational GetTimeBase(const VideoInfo& video);
