#pragma once
// Plays the voice clips through the desktop's sound server, one voice at a time.

#include <QByteArray>
#include <QObject>
#include <memory>

#include "platform/platform.h"

class QAudioSink;
class QBuffer;

namespace vintaro {

class ClipPlayer : public QObject {
    Q_OBJECT
public:
    ClipPlayer();
    ~ClipPlayer() override;

    // Starts the clip and returns at once; a clip still playing is cut off. Without a sound device the
    // program stays silent, with one warning.
    void play(const Clip& clip);

private:
    bool startSink(int sampleRate, int channels, int bits);

    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray samples_;
    bool warnedNoDevice_ = false;
};

}  // namespace vintaro
