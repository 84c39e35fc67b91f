// One mail: an envelope with the new-mail mark, the title (bright while unread) and its age,
// the award button of what it carries, and an arrow that opens the body below. The row keeps
// its closed height until the game lets it grow ("grow"), once it has slid in.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "MailRender"
    property bool grow: false
    width: parent ? parent.width : 656
    height: grow ? panel.height : head.height

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        width: parent.width
        height: head.height + (content.visible ? content.height : 0)
        radius: Theme.radiusCard
        color: Theme.card
        border.width: 2
        border.color: newIcon.visible ? Qt.rgba(0.21, 0.78, 1, 0.45) : Theme.cardLine
        clip: true

        Pressable {
            id: head
            objectName: "title"
            width: parent.width
            height: 148
            radius: Theme.radiusCard

            // The envelope, with a dot while the mail is unread.
            Rectangle {
                id: envelope
                anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 20 }
                width: 64
                height: 64
                radius: 32
                color: Theme.cardRaised
                Icon {
                    source: "../../icons/mail.svg"
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    color: Theme.energy
                }
                Rectangle {
                    id: newIcon
                    objectName: "newIcon"
                    anchors { right: parent.right; top: parent.top; rightMargin: -4; topMargin: -4 }
                    width: 22
                    height: 22
                    radius: 11
                    color: Theme.action
                    border.width: 3
                    border.color: Theme.card
                }
            }
            Label {
                objectName: "nameText"
                textFormat: Text.PlainText
                anchors { left: envelope.right; leftMargin: 18; right: arrow.left; rightMargin: 12
                          top: parent.top; topMargin: 16 }
                height: 46
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
                minimumPixelSize: 20
            }
            Label {
                objectName: "timeText"
                anchors { left: envelope.right; leftMargin: 18; right: btns.left; rightMargin: 12
                          bottom: parent.bottom; bottomMargin: 22 }
                height: 40
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
            Icon {
                id: arrow
                objectName: "arrow"
                source: "../../icons/chevron.svg"
                anchors { right: parent.right; rightMargin: 22; top: parent.top; topMargin: 22 }
                width: 36
                height: 36
                color: Theme.textQuiet
            }
            // A taken award's button no longer answers: its taps must not open the mail.
            MouseArea {
                anchors.fill: btns
            }
            // What the mail carries; only its own kind shows.
            Row {
                id: btns
                objectName: "btns"
                anchors { right: parent.right; rightMargin: 18; bottom: parent.bottom; bottomMargin: 16 }
                spacing: 8
                AwardButton { objectName: "coinBtn"; fill: Theme.coins; icon: "coin" }
                AwardButton { objectName: "gemBtn"; fill: Theme.gems; icon: "gem" }
                AwardButton {
                    objectName: "itemBtn"
                    fill: Theme.action
                    icon: ""
                    pictured: true
                    Icon {
                        objectName: "shoes"
                        source: "../../icons/boot.svg"
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 30
                        height: 30
                        color: Theme.textOnAction
                    }
                }
            }
        }

        // The body, shown while the mail is open.
        Item {
            id: content
            objectName: "content"
            anchors { top: head.bottom; left: parent.left; right: parent.right }
            height: body.implicitHeight + 40
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top
                          leftMargin: 20; rightMargin: 20 }
                height: 2
                color: Theme.cardLine
            }
            Text {
                id: body
                objectName: "Text"
                anchors { left: parent.left; right: parent.right; top: parent.top
                          leftMargin: 24; rightMargin: 24; topMargin: 18 }
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.sizeSmall + 2
                lineHeight: 1.2
            }
        }
    }

    // A claim button in the colour of its currency: "get 300 coins", then "got".
    component AwardButton: Pressable {
        id: award
        property color fill: Theme.action
        property string icon: "coin"
        property bool pictured: icon !== ""
        width: Math.min(340, label.implicitWidth + (pictured ? 84 : 40))
        height: 60
        radius: 30
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: award.interactable ? award.fill : Theme.disabled
        }
        Icon {
            visible: award.icon !== ""
            source: award.icon === "" ? "" : "../../icons/" + award.icon + ".svg"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 34
            height: 34
        }
        Label {
            id: label
            objectName: "Text"
            anchors { fill: parent; leftMargin: award.pictured ? 54 : 20; rightMargin: 20 }
            horizontalAlignment: Text.AlignHCenter
            color: award.interactable ? Theme.textOnAction : Theme.textDisabled
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
        }
    }
}
