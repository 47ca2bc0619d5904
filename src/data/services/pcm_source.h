#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace lirafon {

// Where a take's sound comes from: mono samples at 44,100 Hz in [-1, 1], delivered in blocks on
// the thread the source lives in. The microphone in the application, a synthetic signal in tests.
class PcmSource : public QObject
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 44'100;

    using QObject::QObject;
    ~PcmSource() override;

    // Begins delivering blocks; throws std::runtime_error when capture cannot begin.
    virtual void start() = 0;
    // Ends capture; no block arrives afterwards.
    virtual void stop() = 0;

signals:
    void samples(const QList<float>& block);
    // Capture broke off; no block follows.
    void failed(const QString& message);
};

} // namespace lirafon
