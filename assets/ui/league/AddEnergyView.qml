// The energy refill: a raised card over the dimmed screen with a charged bolt, the time until
// energy is full, and one row per way to refill now, each with its price on its button. Rows
// that do not apply are hidden by the game and take no room.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "AddEnergyView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.height + 2 * Theme.margin + 20
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.energy
        }

        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: 14

            // The charged bolt in a glowing ring.
            Item {
                width: parent.width
                height: 128
                Rectangle {
                    anchors.centerIn: parent
                    width: 124
                    height: 124
                    radius: 62
                    color: Qt.rgba(0.21, 0.78, 1, 0.14)
                    border.width: 4
                    border.color: Theme.energy
                    Icon {
                        source: "../../icons/energy.svg"
                        anchors.centerIn: parent
                        width: 76
                        height: 76
                    }
                }
            }
            Title {
                objectName: "title"
                width: parent.width
                height: 52
                textKey: "aeTitle"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading + 4
            }
            Label {
                objectName: "timeTxt"
                width: parent.width
                height: 40
                horizontalAlignment: Text.AlignHCenter
                color: Theme.energy
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
            }

            Column {
                objectName: "content"
                width: parent.width
                spacing: 12

                Refill {
                    objectName: "free"
                    icon: "energy"
                    amount: "+6"
                    descKey: "aeFree"
                    buttonKey: "aeFreeBtn"
                    buttonIcon: ""
                    fill: Theme.action
                }
                Refill {
                    objectName: "add1"
                    icon: "energy"
                    amount: "+1"
                    descKey: "aeOne"
                    buttonIcon: "coin"
                    fill: Theme.coins
                }
                Refill {
                    objectName: "addfull"
                    icon: "energy"
                    descKey: "aeFillUp"
                    buttonIcon: "gem"
                    fill: Theme.gems
                }
                Refill {
                    objectName: "ad"
                    icon: "replay"
                    amount: "+1"
                    descKey: "aeAdvert"
                    buttonKey: "aeAdvertBtn"
                    buttonIcon: ""
                    fill: Theme.energy
                }
            }
        }
    }

    // One way to refill: what it gives, what it is, and its button with the price.
    component Refill: Rectangle {
        id: row
        property string icon: "energy"
        property string amount: ""
        property alias descKey: desc.textKey
        property string buttonKey: ""
        property string buttonIcon: "coin"
        property color fill: Theme.action
        width: parent.width
        height: 104
        radius: 18
        color: Theme.card
        border.width: 2
        border.color: Qt.rgba(fill.r, fill.g, fill.b, 0.35)

        Item {
            id: gives
            objectName: "Image"
            x: 12
            width: 96
            height: parent.height
            Icon {
                source: "../../icons/" + row.icon + ".svg"
                width: 44
                height: 44
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            }
            Label {
                objectName: "Text"
                text: row.amount
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
                height: 34
                horizontalAlignment: Text.AlignHCenter
                color: Theme.energy
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
            }
        }
        Label {
            id: desc
            objectName: "desc"
            anchors { left: gives.right; leftMargin: 8; right: button.left; rightMargin: 12 }
            height: parent.height
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Pressable {
            id: button
            objectName: "Button"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 176
            height: 80
            Rectangle {
                anchors.fill: parent
                radius: button.radius
                color: button.interactable ? row.fill : Theme.disabled
            }
            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon {
                    visible: row.buttonIcon !== ""
                    source: row.buttonIcon === "" ? "" : "../../icons/" + row.buttonIcon + ".svg"
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "Text"
                    textKey: row.buttonKey
                    width: Math.min(implicitWidth, button.width - 60)
                    height: 44
                    color: Theme.textOnAction
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }
        }
    }
}
