import QtQuick
import Lirafon

// The home page while a file picked there is imported: the stage it is at, and a word on big
// files. The stage is the home page's, which keeps the last one while this view fades out.
LoadingView {
    required property string stageKey

    objectName: "homeLoading"
    title: Strings.tr(stageKey)
    message: Strings.tr("home.bigFiles")
}
