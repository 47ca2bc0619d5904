import QtQuick
import Lirafon

// The home page after an import started there failed: the failure as a full page, with another
// pick as its retry and "Fermer" to go back to the page.
ErrorView {
    id: view

    objectName: "homeFailure"
    failure: Library.failure
    retryLabel: Strings.tr("home.pickAnother")
    retryAction: () => LibraryActions.importAndOpen(view)
    dismissAction: () => Library.dismissFailure()
}
