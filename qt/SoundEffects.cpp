// SPDX-License-Identifier: MIT
// The sound plugin: the game's effects played with Qt Multimedia. The window
// loads it on the first effect due, so the multimedia libraries and the sound
// server are left alone until then.
//
// The effects are mixed here into one audio stream with a short buffer, fed
// while effects play and paused after a quiet moment. (QSoundEffect, on
// Qt 6.4 with PulseAudio, started an effect about two seconds late and lost it
// when the same effect started again, as cards do in a deal.)
#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "qt/SoundOutput.h"

namespace nibble {

namespace {

const char* const kFiles[kSoundCount] = {"card", "take",      "snatch", "eat",
                                         "call", "your-turn", "win",    "loss"};

// The effects' format, as tools/make-sounds.sh writes them.
constexpr int kRate = 22050;

// The 16-bit samples of a WAV file's "data" chunk; empty when it is not one.
std::vector<int16_t> ReadSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return {};
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.constData() + at + 4, 4);
        const qsizetype begin = at + 8;
        if (bytes.mid(at, 4) == "data") {
            const qsizetype end = std::min<qsizetype>(bytes.size(), begin + size);
            std::vector<int16_t> samples(static_cast<std::size_t>((end - begin) / 2));
            std::memcpy(samples.data(), bytes.constData() + begin, samples.size() * 2);
            return samples;
        }
        at = begin + size + (size & 1);
    }
    return {};
}

// The sum of the effects playing, silence between them.
class Mixer {
public:
    std::array<std::vector<int16_t>, kSoundCount> samples;
    float volume = 1.0f;

    void Start(int sound) {
        // The same effect again starts over; different effects sound together.
        auto playing = std::find_if(voices_.begin(), voices_.end(),
                                    [sound](const Voice& v) { return v.sound == sound; });
        if (playing != voices_.end())
            playing->at = 0;
        else
            voices_.push_back({sound, 0});
    }
    bool Quiet() const { return voices_.empty(); }

    // The next `count` samples of the mix, as bytes.
    QByteArray Mix(std::size_t count) {
        std::vector<int32_t> sum(count, 0);
        for (Voice& v : voices_) {
            const std::vector<int16_t>& s = samples[v.sound];
            const std::size_t n = std::min(count, s.size() - v.at);
            for (std::size_t i = 0; i < n; ++i) sum[i] += s[v.at + i];
            v.at += n;
        }
        std::erase_if(voices_, [this](const Voice& v) { return v.at >= samples[v.sound].size(); });
        QByteArray bytes(static_cast<qsizetype>(count * 2), Qt::Uninitialized);
        for (std::size_t i = 0; i < count; ++i) {
            const auto scaled = static_cast<int32_t>(static_cast<float>(sum[i]) * volume);
            const auto clipped = static_cast<int16_t>(std::clamp(scaled, -32768, 32767));
            std::memcpy(bytes.data() + 2 * i, &clipped, 2);
        }
        return bytes;
    }

private:
    struct Voice {
        int sound;
        std::size_t at;
    };
    std::vector<Voice> voices_;
};

class SoundEffects : public SoundOutput {
public:
    SoundEffects() {
        for (int i = 0; i < kSoundCount; ++i)
            mixer_.samples[i] =
                ReadSamples(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(kFiles[i])));
        // The stream is fed while effects play and a moment after; then it
        // pauses, so the idle game costs nothing.
        feed_.setInterval(10);
        QObject::connect(&feed_, &QTimer::timeout, [this] { Feed(); });
    }
    ~SoundEffects() override {
        if (sink_ != nullptr) sink_->stop();
    }

    void Prepare() override {
        if (!OpenOutput()) return;
        // Nothing to play yet: the stream waits, paused.
        quietFeeds_ = 0;
        feed_.start();
    }

    void Play(Sound sound) override {
        if (!OpenOutput()) return;
        mixer_.Start(static_cast<int>(sound));
        if (sink_->state() == QAudio::SuspendedState) sink_->resume();
        quietFeeds_ = 0;
        Feed();
        feed_.start();
    }

    void SetVolume(int percent) override {
        // The setting reads as loudness; the samples take a linear factor.
        mixer_.volume =
            QAudio::convertVolume(static_cast<float>(percent) / 100.0f,
                                  QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    }

private:
    // True when the stream to the default output is open. Without an audio
    // output the game stays silent, and says nothing of it.
    bool OpenOutput() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return false;
        if (sink_ == nullptr || sinkDevice_ != device) Open(device);
        return stream_ != nullptr;
    }

    void Open(const QAudioDevice& device) {
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (sink_ != nullptr) sink_->stop();
        sink_ = std::make_unique<QAudioSink>(device, format);
        sinkDevice_ = device;
        sink_->setBufferSize(kRate * 2 / 10);  // 100 ms: an effect sounds with its card
        stream_ = sink_->start();
    }

    // Tops the stream up with the mix; pauses it after half a second of silence.
    void Feed() {
        if (stream_ == nullptr) return;
        const qsizetype free = sink_->bytesFree() / 2;
        if (free > 0) stream_->write(mixer_.Mix(static_cast<std::size_t>(free)));
        if (!mixer_.Quiet()) return;
        if (++quietFeeds_ < 50) return;
        sink_->suspend();
        feed_.stop();
    }

    Mixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QAudioDevice sinkDevice_;
    QIODevice* stream_ = nullptr;  // the sink's, while it is open
    QTimer feed_;
    int quietFeeds_ = 0;
};

}  // namespace

}  // namespace nibble

extern "C" Q_DECL_EXPORT void NibblewickMakeSoundOutput(
    std::unique_ptr<nibble::SoundOutput>* output) {
    *output = std::make_unique<nibble::SoundEffects>();
}
