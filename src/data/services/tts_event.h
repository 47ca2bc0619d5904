#pragma once

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <variant>

namespace lirafon {

struct TtsStarted
{
    friend bool operator==(TtsStarted, TtsStarted) = default;
};

struct TtsCompleted
{
    friend bool operator==(TtsCompleted, TtsCompleted) = default;
};

struct TtsCancelled
{
    friend bool operator==(TtsCancelled, TtsCancelled) = default;
};

struct TtsFailed
{
    QString message;
    friend bool operator==(const TtsFailed&, const TtsFailed&) = default;
};

// The word being spoken, as UTF-16 offsets [start, end) in the text of the current utterance.
struct TtsProgress
{
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const TtsProgress&, const TtsProgress&) = default;
};

using TtsEvent = std::variant<TtsStarted, TtsCompleted, TtsCancelled, TtsFailed, TtsProgress>;

// The speech engine's broadcast stream: every connection to `event` hears every event.
// Events reach the listeners in a later turn of the event loop, in the order they were added.
class TtsEventStream : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Queues the event for delivery; once closed, events are dropped.
    void add(TtsEvent event);
    // Events added so far and not yet delivered are never delivered.
    void dropUndelivered() { ++m_generation; }
    // Closes the stream once the events added before have been delivered.
    QCoro::Task<> close();
    bool isClosed() const { return m_closed; }

signals:
    void event(const lirafon::TtsEvent& event);
    void drained();

private:
    quint64 m_generation = 0;
    bool m_closed = false;
};

} // namespace lirafon

Q_DECLARE_METATYPE(lirafon::TtsEvent)
