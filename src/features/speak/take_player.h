#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace lirafon {

// Plays one recorded take at a time. The application plays through Qt Multimedia; tests use a
// fake that finishes or fails when told.
class TakePlayer : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<TakePlayer>()>;

    using QObject::QObject;
    ~TakePlayer() override;

    virtual void stop() = 0;
    // Throws std::runtime_error when the file is not there to be played.
    virtual void load(const QString& path) = 0;
    virtual void play() = 0;

signals:
    // The loaded take has played to its end.
    void completed();
    // Playback broke off or never began.
    void failed(const QString& message);
};

} // namespace lirafon
