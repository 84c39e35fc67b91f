// The kit chooser: the own player and the opponent stand side by side as lit figures of the 3D
// layer, seen through this screen's open top (the screen leaves that part clear); a tap on a side
// picks which one is dressed, the dressed side lit and marked. Below, a card with a grid of every
// kit, and the confirm button with a back button beside it.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "ChooseKitView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Title {
            id: title
            objectName: "title"
            textKey: "chooseKit"
            anchors { top: parent.top; topMargin: 48; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
        }

        // Two open frames over the figures: the backdrop and the figures show through.
        Row {
            id: sides
            objectName: "players"
            anchors { top: title.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            height: Math.max(300, Math.min(520, parent.height * 0.38))
            property real side: (parent.width - 2 * Theme.margin - Theme.gap) / 2

            Repeater {
                model: [["friend", "teammate"], ["enemey", "opponent"]]
                Pressable {
                    objectName: modelData[0]
                    width: sides.side
                    height: sides.height
                    radius: Theme.radiusCard
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: "transparent"
                        border.width: cator.visible ? 4 : 2
                        border.color: cator.visible ? Theme.action : Qt.rgba(1, 1, 1, 0.12)
                    }
                    // The side not being dressed stands back in the dark.
                    Rectangle {
                        objectName: "veil"
                        property string uiKind: "Image"
                        anchors.fill: parent
                        radius: parent.radius
                        color: Qt.rgba(0.02, 0.05, 0.1, 0.55)
                        visible: false
                    }
                    // The pool of light the chosen figure stands in.
                    Rectangle {
                        objectName: "shadow"
                        property string uiKind: "Image"
                        // At the figure's feet, which the camera puts at 22 % of the height.
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height * 0.78 - height / 2
                        width: parent.width * 0.7
                        height: 26
                        radius: height / 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "transparent" }
                            GradientStop { position: 0.5; color: Qt.rgba(0.18, 0.84, 0.45, 0.28) }
                            GradientStop { position: 1.0; color: "transparent" }
                        }
                    }
                    Rectangle {
                        id: strip
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 64
                        radius: Theme.radiusCard
                        color: Qt.rgba(0.09, 0.19, 0.31, 0.85)
                        Row {
                            anchors.centerIn: parent
                            spacing: 10
                            Icon {
                                objectName: "kit"
                                width: 44
                                height: 44
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Label {
                                objectName: "txt"
                                textKey: modelData[1]
                                width: Math.min(implicitWidth, sides.side - 90)
                                height: 44
                                anchors.verticalCenter: parent.verticalCenter
                                font.weight: Font.Black
                                font.capitalization: Font.AllUppercase
                            }
                        }
                    }
                    Rectangle {
                        id: cator
                        objectName: "cator"
                        property string uiKind: "Image"
                        anchors { top: parent.top; right: parent.right; margins: 10 }
                        width: 44
                        height: 44
                        radius: 22
                        color: Theme.action
                        Icon {
                            source: Qt.resolvedUrl("../icons/check.svg")
                            anchors.centerIn: parent
                            width: 28
                            height: 28
                            color: Theme.textOnAction
                        }
                    }
                }
            }
        }

        Card {
            objectName: "tab"
            property string uiKind: "Item"
            anchors { top: sides.bottom; topMargin: 24; bottom: btns.top; bottomMargin: 24
                      left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            Flickable {
                id: list
                objectName: "list"
                anchors.fill: parent
                anchors.margins: Theme.gap
                clip: true
                contentWidth: width
                contentHeight: grid.height
                boundsBehavior: Flickable.StopAtBounds
                Grid {
                    id: grid
                    objectName: "content"
                    width: parent.width
                    // Smaller tiles where the grid is short, so that more than two rows show.
                    readonly property real wide: (width - 3 * spacing) / 4
                    columns: list.height < 2.4 * wide ? 6 : (list.height < 3.2 * wide ? 5 : 4)
                    spacing: 12
                }
            }
            // More kits below.
            MoreBelow { flickable: list }
        }

        Row {
            id: btns
            objectName: "btnBg"
            property string uiKind: "Item"
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin
                      horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            IconButton {
                objectName: "backBtn"
                icon: "back"
                anchors.verticalCenter: parent.verticalCenter
            }
            PrimaryButton {
                objectName: "okBtn"
                textKey: "ok"
                width: Math.min(420, sides.width - Theme.minTarget - Theme.gap)
            }
        }
    }
}
