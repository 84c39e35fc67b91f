// The end of a league season or of a cup run: the competition's name under floodlights, the
// champion's and the leading scorer's badges when earned, the place, goals and assists on a
// scoreboard, and sharing beside the main action.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueOrCupEndView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100

        Label {
            id: caption
            objectName: "caption"
            textFormat: Text.PlainText
            anchors { top: parent.top; topMargin: panel.compact ? 132 : 190; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.coins
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 3
        }
        Title {
            id: name
            objectName: "nameTxt"
            textFormat: Text.PlainText
            anchors { top: caption.bottom; topMargin: 8; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 70
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 28
        }

        // Badges and scoreboard, in the middle of the room between the name and the buttons.
        Item {
            anchors { top: name.bottom; bottom: btns.top; left: parent.left; right: parent.right }
            Column {
                anchors.centerIn: parent
                spacing: panel.compact ? 16 : 40
                Row {
                    id: badges
                    objectName: "badges"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: panel.compact ? 250 : 300
                    spacing: 28
                    Badge { objectName: "championObj"; picture: "../../achievementicons/1_active.svg"; key: "championBadge" }
                    Badge { objectName: "topScorerObj"; picture: "../../achievementicons/2_active.svg"; key: "topScorerBadge" }
                }
                Card {
                    id: stats
                    objectName: "stats"
                    property string uiKind: "Item"
                    raised: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 620
                    height: panel.compact ? 230 : 270
                    Column {
                        anchors.fill: parent
                        anchors.margins: 20
                        Stat { objectName: "orderTxt"; color: Theme.coins }
                        Stat { objectName: "goalTxt" }
                        Stat { objectName: "assitTxt" }
                    }
                }
            }
        }

        Row {
            id: btns
            objectName: "btns"
            anchors { bottom: parent.bottom; bottomMargin: panel.compact ? 40 : 70; horizontalCenter: parent.horizontalCenter }
            spacing: 20
            SecondaryButton {
                objectName: "shareBtn"
                textKey: "shareBtn"
                text: "Share"
                width: 250  // room for the longest word of the five languages
                height: Theme.buttonHeight
            }
            PrimaryButton {
                objectName: "closeBtn"
                textKey: "continueBtn"
                text: "Continue"
                width: 350
            }
        }
    }

    // A badge: the honour's picture in a gold ring, and its name on a ribbon.
    component Badge: Item {
        property alias picture: icon.source
        property alias key: ribbon.textKey
        width: 250
        height: parent.height
        Rectangle {
            id: ring
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            width: parent.height - 64
            height: width
            radius: width / 2
            color: Qt.rgba(1, 0.77, 0.19, 0.14)
            border.width: 4
            border.color: Theme.coins
            Icon {
                id: icon
                anchors.centerIn: parent
                width: parent.width * 0.72
                height: width
            }
        }
        Rectangle {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: parent.width
            height: 52
            radius: 26
            color: Theme.coins
            Label {
                id: ribbon
                objectName: "Text"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnAction
                font.pixelSize: Theme.sizeTiny + 2
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }
    }

    // One line of the scoreboard.
    component Stat: Label {
        textFormat: Text.PlainText
        width: parent.width
        height: parent.height / 3
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Black
    }
}
