// The language screen: one row per language on a card, the current one marked.
import QtQuick

Item {
    objectName: "ChooseLangView"
    anchors.fill: parent
    Rectangle {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 620; height: 760; radius: 24; color: "#17304F"
        Text {
            id: title
            anchors { top: parent.top; topMargin: 36; horizontalCenter: parent.horizontalCenter }
            text: "🌐"
            color: "#FFFFFF"; font.family: "Inter"; font.pixelSize: 56
        }
        Flickable {
            objectName: "list"
            anchors { top: title.bottom; topMargin: 28; bottom: parent.bottom; bottomMargin: 32
                      horizontalCenter: parent.horizontalCenter }
            width: 560
            clip: true
            contentWidth: width; contentHeight: rows.height
            Column { id: rows; objectName: "content"; width: parent.width; spacing: 16 }
        }
    }
}
