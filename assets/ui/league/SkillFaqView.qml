// Help about skills: what the five skills do, where points come from and what shoes add.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "SkillFaqView"
    anchors.fill: parent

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
        anchors { fill: parent; margins: Theme.margin; topMargin: 80; bottomMargin: 80 }

        Item {
            id: top
            objectName: "TopPanel"
            anchors { top: parent.top; left: parent.left; right: parent.right }
            height: 120
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                anchors { left: parent.left; leftMargin: Theme.margin; right: close.left
                          rightMargin: 12; verticalCenter: parent.verticalCenter }
                height: 64
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
            }
            IconButton {
                id: close
                objectName: "closeBtn"
                icon: "close"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                          leftMargin: Theme.margin; rightMargin: Theme.margin }
                height: 3
                color: Theme.action
            }
        }

        Flickable {
            anchors { top: top.bottom; topMargin: 20; bottom: parent.bottom; bottomMargin: 20
                      left: parent.left; right: parent.right; leftMargin: Theme.margin
                      rightMargin: Theme.margin }
            contentWidth: width
            contentHeight: faq.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: faq
                width: parent.width
                spacing: 18
                Repeater {
                    model: ["skillFaq1", "skillFaq2", "skillFaq3", "skillFaq4"]
                    Label {
                        objectName: modelData
                        textKey: modelData
                        width: faq.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        fontSizeMode: Text.FixedSize
                        color: index === 0 ? Theme.text : Theme.textQuiet
                        font.pixelSize: Theme.sizeBody
                        lineHeight: 1.2
                    }
                }
            }
        }
    }
}
