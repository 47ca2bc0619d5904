#pragma once

#include "domain/entities/document.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

namespace lirafon {

class PlayerController;

// How the editors bring a document that the player holds up to date after writing it.
namespace PlayerReload {

// Whether the player has that document loaded.
bool holds(const PlayerController& player, const QString& documentId);

// When the player holds the content's document: halts the reading at the word reached and
// reopens the document there, idle, with the content's text and chapters. Any other player state
// is left alone.
QCoro::Task<> atReachedPlace(QPointer<PlayerController> player, DocumentContent content);

} // namespace PlayerReload

} // namespace lirafon
