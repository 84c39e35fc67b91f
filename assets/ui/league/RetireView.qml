// The retired player's career in one card: titles, goals, assists and golden boots; closing
// goes back to the hub beneath it.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "RetireView"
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
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: parent.width - 2 * Theme.margin
        height: body.implicitHeight + 2 * Theme.margin + 16
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top
                      leftMargin: parent.radius; rightMargin: parent.radius }
            height: 4
            radius: 2
            color: Theme.coins
        }
        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: 24
            Icon {
                source: "../../icons/trophy.svg"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                color: Theme.coins
            }
            Title {
                objectName: "Caption"
                textKey: "retireTitle"
                width: parent.width
                height: 56
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading + 4
                minimumPixelSize: 24
            }
            Text {
                objectName: "Text"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.sizeBody
                lineHeight: 1.25
            }
            PrimaryButton {
                objectName: "closeBtn"
                textKey: "ok"
                width: parent.width * 0.7
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
