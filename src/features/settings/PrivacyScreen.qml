import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// What Lirafon keeps, and where: ten fixed cards under a header, and the way to the storage page.
Rectangle {
    id: screen

    property var route

    objectName: "privacyScreen"
    color: Theme.palette.background

    readonly property var sections: [
        {
            icon: "mobile_lock_portrait",
            title: "Vos documents ne quittent pas votre appareil",
            body: "Les fichiers que vous ouvrez sont lus et analysés directement sur votre appareil. Lirafon n’a pas de serveur et n’envoie pas vos documents sur Internet."
        },
        {
            icon: "shield",
            title: "Les autorisations demandées",
            body: "Sur cet ordinateur, Lirafon ne demande aucune autorisation : il fonctionne avec les droits de votre session, comme vos autres programmes. Le microphone ne sert qu’aux enregistrements des exercices, au moment où vous les lancez. Rien ne passe par le réseau : Lirafon n’envoie et ne reçoit aucune donnée."
        },
        {
            icon: "inventory_2",
            title: "Ce qui est conservé",
            body: "Les documents que vous importez sont copiés dans un dossier privé de l’application, avec leur texte, leurs chapitres et votre progression de lecture. S’y ajoutent vos marque-pages, vos surlignages, vos notes et vos préférences. Tout cela reste sur cet ordinateur, dans ~/.local/share/lirafon, ~/.config/lirafon et ~/.cache/lirafon, jusqu’à ce que vous choisissiez « Supprimer toutes les données »."
        },
        {
            icon: "document_scanner",
            title: "Les pages que vous photographiez",
            body: "La reconnaissance de texte fonctionne entièrement sur votre appareil : ses données sont installées sur cet ordinateur et la photo n’est envoyée nulle part. Les images restent dans le dossier privé du document et disparaissent avec lui."
        },
        {
            icon: "mic",
            title: "Vos enregistrements vocaux",
            body: "Les prises des exercices restent dans le dossier privé de l’application et ne partent nulle part. Pendant que vous parlez, Lirafon relève le niveau du micro pour en tirer votre débit, vos silences et la régularité de votre volume ; seul ce résumé chiffré est conservé, jamais le son analysé. Aucun mot n’est reconnu : l’application ne sait pas juger une prononciation et ne prétend pas le faire. Vous pouvez supprimer une prise, ou toutes."
        },
        {
            icon: "record_voice_over",
            title: "Lecture à voix haute",
            body: "La lecture utilise un moteur vocal intégré à Lirafon, qui fonctionne entièrement sur cet ordinateur : le texte n’est transmis à personne pour être prononcé. Au premier document, Lirafon prend la langue de votre système et, parmi les voix du moteur, une voix de cette langue ; quand il n’en a aucune, il garde sa voix par défaut."
        },
        {
            icon: "folder_open",
            title: "Accès aux fichiers",
            body: "Lirafon ne lit que ce que vous lui montrez : un fichier choisi dans le sélecteur du système, ou un dossier que vous ajoutez vous-même — Téléchargements, Documents, une clé USB. Choisir un dossier n’accorde aucun droit : Lirafon le lit avec ceux de votre session, seulement lui, et vous le retirez quand vous voulez depuis Mes fichiers. L’application ne parcourt jamais le reste de votre disque, et ne va jamais chercher un dossier toute seule."
        },
        {
            icon: "mobile",
            title: "La liste de vos fichiers",
            body: "Pour vous les montrer sans reparcourir vos dossiers à chaque fois, Lirafon garde la liste de ce qu’il y a trouvé : le nom de chaque fichier, sa taille, sa date et son emplacement — jamais son contenu. Un fichier n’est lu, et copié dans l’application, que lorsque vous l’ouvrez pour l’écouter. Retirer un dossier efface sa liste ; les fichiers eux-mêmes ne sont ni modifiés ni déplacés ni supprimés, jamais."
        },
        {
            icon: "bug_report",
            title: "Journaux techniques",
            body: "En cas d’erreur, seuls le type de l’erreur et l’étape concernée sont notés, uniquement dans les versions de développement. Le contenu de vos documents n’y figure jamais."
        },
        {
            icon: "delete",
            title: "Vous gardez le contrôle",
            body: "Depuis Stockage local, vous pouvez vider le cache ou supprimer toutes les données de Lirafon. Rien ne s’efface autrement : ses dossiers gardent tout ce qu’il a conservé jusqu’à ce choix."
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "Confidentialité"
            leading: [
                AppIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("action.back")
                    onClicked: {
                        if (!Router.pop())
                            Router.go("/settings")
                    }
                }
            ]
        }

        Flickable {
            id: scroller
            objectName: "privacyScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 8 + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: AppScrollBar {}

            FocusInView {
                flickable: scroller
                content: content
            }

            ColumnLayout {
                id: content

                readonly property real pad: Theme.pageHorizontal(scroller.width)

                width: Math.min(640, scroller.width - 2 * pad)
                x: (scroller.width - width) / 2
                y: 8
                spacing: 12

                Item {
                    Layout.fillWidth: true
                    implicitHeight: header.implicitHeight + 40

                    BrandGradient {
                        anchors.fill: parent
                        radius: 20
                    }

                    ColumnLayout {
                        id: header
                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 10

                        AppIcon {
                            name: "shield"
                            size: 30
                            color: Theme.palette.onBrand
                        }

                        AppText {
                            Layout.fillWidth: true
                            text: "Vos documents sont traités localement sur votre appareil."
                            textStyle: Theme.typography.titleLarge
                            color: Theme.palette.onBrand
                            wrapMode: Text.Wrap
                        }

                        AppText {
                            Layout.fillWidth: true
                            text: "L’application ne nécessite pas de serveur pour ses fonctions principales."
                            textStyle: Theme.typography.bodyMedium
                            color: Theme.palette.onBrand
                            opacity: 0.85
                            wrapMode: Text.Wrap
                        }
                    }
                }

                Repeater {
                    model: screen.sections

                    AppCard {
                        required property var modelData
                        objectName: "privacyCard"
                        Layout.fillWidth: true
                        semanticsLabel: modelData.title

                        RowLayout {
                            spacing: 14

                            AppIcon {
                                Layout.alignment: Qt.AlignTop
                                name: modelData.icon
                                size: 22
                                color: Theme.palette.brand
                            }

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 6

                                AppText {
                                    objectName: "privacyTitle"
                                    Layout.fillWidth: true
                                    text: modelData.title
                                    textStyle: Theme.typography.titleMedium
                                    wrapMode: Text.Wrap
                                }

                                AppText {
                                    objectName: "privacyBody"
                                    Layout.fillWidth: true
                                    text: modelData.body
                                    textStyle: Theme.typography.bodyMedium
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }

                SecondaryButton {
                    objectName: "manageStorageButton"
                    Layout.topMargin: 8
                    expanded: true
                    iconName: "sd_card"
                    text: "Gérer le stockage local"
                    onClicked: Router.push("/settings/storage")
                }
            }
        }
    }
}
