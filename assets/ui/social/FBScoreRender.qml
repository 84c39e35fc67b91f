// A person in a social score list: the place, the picture (a downloaded one over the default
// silhouette), name and date, the score in a dark box, and a medal for the first three places.
import QtQuick
import "../controls"
import "../theme"

Item {
    width: parent ? parent.width : 656
    height: 104

    Rectangle {
        objectName: "Panel"
        property string uiKind: "Item"
        width: parent.width
        height: parent.height
        radius: 16
        color: Theme.card
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.06)

        Label {
            objectName: "orderTxt"
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            width: 60
            height: 44
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
        Item {
            id: picture
            objectName: "icon"
            property string uiKind: "Image"
            // A downloaded picture's data address; empty keeps the silhouette.
            property string remoteSource: ""
            anchors { left: parent.left; leftMargin: 72; verticalCenter: parent.verticalCenter }
            width: 76
            height: 76
            Icon {
                anchors.fill: parent
                source: "../../icons/person.svg"
                visible: picture.remoteSource === ""
            }
            Image {
                anchors.fill: parent
                source: picture.remoteSource
                visible: picture.remoteSource !== ""
                fillMode: Image.PreserveAspectCrop
                smooth: true
            }
        }
        Column {
            anchors { left: picture.right; leftMargin: 16; right: box.left; rightMargin: 14
                      verticalCenter: parent.verticalCenter }
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                width: parent.width
                height: 40
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
            }
            Label {
                objectName: "dateTxt"
                textFormat: Text.PlainText
                width: parent.width
                height: 30
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
            }
        }
        Rectangle {
            id: box
            objectName: "scoreInfo"
            property string uiKind: "Item"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 120
            height: 60
            radius: 12
            color: "#081428"
            Label {
                objectName: "scoreTxt"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
            }
        }
        // The medals sit on the picture's lower right corner.
        Repeater {
            model: 3
            Icon {
                objectName: "medal" + (index + 1)
                source: "../../trophies/medal" + (index + 1) + ".svg"
                x: picture.x + picture.width - 30
                y: picture.y + picture.height - 38
                width: 44
                height: 44
            }
        }
    }
}
