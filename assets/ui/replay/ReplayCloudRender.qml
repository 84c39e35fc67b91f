// One shared replay: the uploader's picture and name, the upload date, the title, and its likes.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "ReplayCloudRender"
    width: parent ? parent.width : 600
    height: 148

    Item {
        id: panel
        objectName: "Panel"
        property string uiKind: "Image"
        property color color: "white"
        anchors.fill: parent
        // The list's own colour, lit green by a selection.
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Qt.colorEqual(panel.color, "white")
                   ? Theme.card
                   : Qt.tint(Theme.card, Qt.rgba(panel.color.r, panel.color.g, panel.color.b, 0.3))
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Item {
            id: picture
            objectName: "icon"
            property string uiKind: "Image"
            // A downloaded picture's data address; empty keeps the silhouette.
            property string remoteSource: ""
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: 96
            height: 96
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.cardRaised
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.14)
            }
            Icon {
                anchors.centerIn: parent
                width: 56
                height: 56
                source: "../../icons/person.svg"
                visible: picture.remoteSource === ""
            }
            Image {
                anchors.fill: parent
                anchors.margins: 4
                source: picture.remoteSource
                visible: picture.remoteSource !== ""
                fillMode: Image.PreserveAspectCrop
                smooth: true
            }
        }
        Column {
            anchors { left: picture.right; leftMargin: 20; right: like.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            spacing: 2
            Row {
                width: parent.width
                spacing: 12
                Label {
                    id: owner
                    objectName: "nameTxt"
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, parent.width - date.width - 12)
                    height: 38
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Bold
                    color: Theme.textQuiet
                }
                Label {
                    id: date
                    objectName: "timeTxt"
                    width: 150
                    height: 38
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Bold
                    color: Theme.coins
                }
            }
            Label {
                objectName: "descTxt"
                textFormat: Text.PlainText
                width: parent.width
                height: 48
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
        }
        Column {
            id: like
            objectName: "like"
            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            width: 84
            spacing: 2
            Icon {
                source: "../../icons/like.svg"
                width: 44
                height: 44
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                objectName: "likeTxt"
                width: parent.width
                height: 36
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
            }
        }
    }
}
