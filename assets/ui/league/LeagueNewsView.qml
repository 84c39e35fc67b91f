// A piece of news about the player's season, on a newspaper-like card, with the continue
// button at the thumb.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueNewsView"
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
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        width: 640
        // As tall as the news needs, within the screen.
        height: Math.min(parent.height - 400, Math.max(360, 96 + 56 + news.implicitHeight))

        Rectangle {
            id: band
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
            height: 96
            radius: Theme.radiusCard
            color: "#0C1E36"
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 4
                color: Theme.coins
            }
            Title {
                objectName: "title"
                textKey: "newsTitle"
                text: "Football news"
                anchors { left: parent.left; leftMargin: Theme.margin; right: parent.right
                          rightMargin: Theme.minTarget + 24; verticalCenter: parent.verticalCenter }
                height: 56
                font.pixelSize: Theme.sizeHeading
            }
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 6 }
        }
        Label {
            id: news
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { top: band.bottom; topMargin: 28; left: parent.left; right: parent.right
                      bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin
                      bottomMargin: 28 }
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            lineHeight: 1.25
        }
    }

    Item {
        objectName: "bottom"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.buttonHeight + (parent.height < 1100 ? 40 : 70)
        PrimaryButton {
            objectName: "continueBtn"
            textKey: "continueBtn"
            text: "Continue"
            width: 500
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        }
    }
}
