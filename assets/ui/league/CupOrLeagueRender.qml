// A league (with its flag) or a cup (with its trophy) of the league-or-cup picker; a green tag
// where the player's side takes part, a check mark once chosen.
import QtQuick
import "../controls"
import "../theme"

ListRow {
    id: root
    objectName: "CupOrLeagueRender"
    property bool chosen: false
    highlighted: chosen

    Icon {
        id: icon
        objectName: "icon"
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        width: 64
        height: 56
    }
    Label {
        objectName: "Text"
        textFormat: Text.PlainText
        anchors { left: icon.right; leftMargin: 20; right: tags.left; rightMargin: 12
                  verticalCenter: parent.verticalCenter }
        font.weight: Font.Bold
    }
    Row {
        id: tags
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 10
        Rectangle {
            objectName: "joind"
            property string uiKind: "Image"
            width: joinedLabel.implicitWidth + 28
            height: 40
            radius: 20
            color: Qt.rgba(0.18, 0.84, 0.45, 0.18)
            border.width: 2
            border.color: Theme.won
            anchors.verticalCenter: parent.verticalCenter
            Label {
                id: joinedLabel
                objectName: "Text"
                textKey: "pickerJoined"
                anchors.centerIn: parent
                color: Theme.won
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }
        Rectangle {
            objectName: "selected"
            property string uiKind: "Image"
            width: 40
            height: 40
            radius: 20
            color: Theme.action
            anchors.verticalCenter: parent.verticalCenter
            Icon {
                source: Qt.resolvedUrl("../../icons/check.svg")
                anchors.centerIn: parent
                width: 26
                height: 26
                color: Theme.textOnAction
            }
        }
    }
}
