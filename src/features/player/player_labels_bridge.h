#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace lirafon {

class PlayerController;
class StringsBridge;

// The player's texts for QML, in the language shown. Views call them through `current`, which
// notifies on every language change, so a binding is evaluated again in the new language:
//     text: PlayerLabels.current.sleepLabel(timer.mode, timer.remainingMs)
// States and formats go by their member names; durations in milliseconds.
class PlayerLabelsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerLabels)
    QML_SINGLETON
    Q_MOC_INCLUDE("features/player/player_controller.h")
    Q_PROPERTY(QJSValue current READ current NOTIFY languageChanged)

public:
    explicit PlayerLabelsBridge(StringsBridge* strings = nullptr, QObject* parent = nullptr);
    static PlayerLabelsBridge* create(QQmlEngine* engine, QJSEngine*);

    QJSValue current() const;

    // { label, color, background, pulsing }: the colours by palette name.
    Q_INVOKABLE QVariantMap statusPill(const QString& status) const;
    Q_INVOKABLE QString wordsLabel(qint64 words) const;
    Q_INVOKABLE QString estimateLabel(qint64 totalMs) const;
    Q_INVOKABLE QString marksLabel(bool bookmarked, const QString& highlight, int noteCount) const;
    Q_INVOKABLE QString sleepLabel(const QString& mode, qint64 remainingMs) const;
    Q_INVOKABLE QString sleepStatus(const QString& mode, qint64 remainingMs) const;
    // `chapterTitle` is read only when the document has chapters.
    Q_INVOKABLE QString miniStatus(const QString& status, bool hasChapters, const QString& chapterTitle) const;
    Q_INVOKABLE QString percentLabel(double progress) const;
    Q_INVOKABLE QString remainingLabel(qint64 remainingMs) const;
    // "1,0×", "1,25×": the speed as the speech settings write it.
    Q_INVOKABLE QString rateLabel(double rate) const;
    Q_INVOKABLE QString pitchLabel(double pitch) const;
    Q_INVOKABLE QString volumeLabel(double volume) const;
    Q_INVOKABLE QString breathLabel(qint64 pauseMs) const;
    // Pass the player's `languageCode` too, so that the binding follows it.
    Q_INVOKABLE QString languageButton(lirafon::PlayerController* player, const QString& code) const;
    // The paragraph as escaped rich text with the run [start, end) emphasised.
    Q_INVOKABLE QString emphasised(const QString& text, int start, int end, const QColor& color,
                                   const QColor& background) const;

signals:
    void languageChanged();

private:
    QPointer<StringsBridge> m_strings;
};

} // namespace lirafon
