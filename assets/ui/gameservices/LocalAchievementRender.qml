// One achievement: its picture on a disc (lit gold once unlocked, grey before), its name and
// what it asks for, and for a counted one a bar with the count; a tick marks it unlocked.
import QtQuick
import "../controls"
import "../theme"

Item {
    width: parent ? parent.width : 612
    // A counted one is taller: its bar goes below a description of two lines.
    height: progress.visible ? 176 : 140

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        property bool unlocked: false
        anchors.fill: parent
        radius: 16
        color: unlocked ? Qt.rgba(1, 0.77, 0.19, 0.10) : Theme.cardRaised
        border.width: 2
        border.color: unlocked ? Qt.rgba(1, 0.77, 0.19, 0.55) : Qt.rgba(1, 1, 1, 0.06)

        Rectangle {
            id: disc
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 96
            height: 96
            radius: 48
            color: panel.unlocked ? Qt.rgba(1, 0.77, 0.19, 0.18) : Qt.rgba(0, 0, 0, 0.25)
            border.width: 3
            border.color: panel.unlocked ? Theme.coins : Theme.cardLine
            Icon {
                objectName: "icon"
                anchors.centerIn: parent
                width: 56
                height: 56
                color: panel.unlocked ? Theme.coins : Theme.textQuiet
                opacity: panel.unlocked ? 1 : 0.6
            }
        }
        Label {
            objectName: "nameTxt"
            textFormat: Text.PlainText
            anchors { left: disc.right; leftMargin: 20; right: tick.left; rightMargin: 12; top: parent.top; topMargin: 14 }
            height: 40
            font.weight: Font.Bold
            color: panel.unlocked ? Theme.coins : Theme.text
        }
        Label {
            objectName: "descTxt"
            textFormat: Text.PlainText
            anchors { left: disc.right; leftMargin: 20; right: parent.right; rightMargin: 20; top: parent.top; topMargin: 56 }
            height: 68
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            verticalAlignment: Text.AlignTop
            fontSizeMode: Text.Fit
            font.pixelSize: Theme.sizeSmall
            color: Theme.textQuiet
        }
        Item {
            id: progress
            objectName: "progress"
            anchors { left: disc.right; leftMargin: 20; right: parent.right; rightMargin: 20; bottom: parent.bottom; bottomMargin: 14 }
            height: 30
            ProgressBar {
                objectName: "bar"
                anchors { left: parent.left; right: count.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                height: 14
                fill: Theme.coins
            }
            Label {
                id: count
                objectName: "countTxt"
                textFormat: Text.PlainText
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 150
                height: 30
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Bold
                color: Theme.textQuiet
            }
        }
        Icon {
            id: tick
            anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 16 }
            width: 36
            height: 36
            source: "../../icons/check.svg"
            color: Theme.coins
            visible: panel.unlocked
        }
    }
}
