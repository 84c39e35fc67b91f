// The career history: the titles and golden boots of the whole career on a scoreboard strip,
// then one page per season, side by side, that the player swipes through. A loading card covers
// the pages while they fill.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueHistoryView"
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
        readonly property int topBar: 116
        readonly property bool compact: height < 1100

        Item {
            id: top
            objectName: "top"
            anchors { top: parent.top; topMargin: panel.topBar + 8; left: parent.left; right: parent.right }
            height: Theme.minTarget
            IconButton {
                objectName: "closeBtn"
                icon: "back"
                anchors { left: parent.left; leftMargin: Theme.margin - 8; verticalCenter: parent.verticalCenter }
            }
            Title {
                objectName: "title"
                textKey: "careerHistory"
                text: "Career history"
                anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin + Theme.minTarget + 8
                          rightMargin: Theme.margin + Theme.minTarget + 8; verticalCenter: parent.verticalCenter }
                height: 60
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
            }
            IconButton {
                id: scoreBtn
                objectName: "scoreBtn"
                icon: "star"
                anchors { right: parent.right; rightMargin: Theme.margin - 8; verticalCenter: parent.verticalCenter }
            }
            // Until the player first opens the career scores.
            PulseHint {
                objectName: "scoreHint"
                anchors.centerIn: scoreBtn
                width: Theme.minTarget + 16
                height: Theme.minTarget + 16
            }
        }

        // The career's totals.
        Item {
            id: totals
            objectName: "totalInfo"
            anchors { top: top.bottom; topMargin: panel.compact ? 8 : 16; horizontalCenter: parent.horizontalCenter }
            width: 656
            height: panel.compact ? 84 : 104
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1F4068" }
                    GradientStop { position: 1; color: "#112743" }
                }
                border.width: 2
                border.color: Qt.rgba(1, 0.77, 0.19, 0.35)
            }
            Row {
                objectName: "downInfo"
                anchors.fill: parent
                Total {
                    objectName: "cupInfo"
                    picture: "../../trophies/league.svg"
                    key: "historyTitles"
                }
                Rectangle {
                    width: 2
                    height: parent.height - 28
                    anchors.verticalCenter: parent.verticalCenter
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
                Total {
                    objectName: "scorerInfo"
                    picture: "../../achievementicons/2_active.svg"
                    key: "historyTopScorers"
                }
            }
        }

        // One page per season; the pager centres the page it rests on.
        Flickable {
            id: pages
            objectName: "pages"
            anchors { top: totals.bottom; topMargin: panel.compact ? 12 : 20; bottom: parent.bottom
                      bottomMargin: panel.compact ? 20 : 40; left: parent.left; right: parent.right }
            contentWidth: content.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            Row {
                id: content
                objectName: "content"
                height: pages.height
                leftPadding: 20
                rightPadding: 20
                spacing: 20
            }
            // Why there is no page (a career retired before its first season was stored).
            Label {
                objectName: "emptyTxt"
                textKey: "noHistory"
                parent: pages
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin - 40
                opacity: content.children.length === 0 && !loadingCard.visible ? 1 : 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
            }
            Item {
                objectName: "center"
                parent: pages
                anchors.centerIn: parent
                width: 10
                height: 10
            }
        }
    }

    Item {
        objectName: "mask"
        anchors { fill: parent; topMargin: 116 + Theme.minTarget + 140 }
        Rectangle {
            id: loadingCard
            objectName: "loading"
            property string uiKind: "Item"
            anchors.centerIn: parent
            width: 360
            height: 120
            radius: Theme.radiusCard
            color: Theme.cardRaised
            visible: false
            Label {
                objectName: "Text"
                textKey: "loading"
                text: "Loading..."
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.weight: Font.Bold
            }
        }
    }

    // One total: its picture, "x" and the count, and what it counts.
    component Total: Item {
        property alias picture: icon.source
        property alias key: caption.textKey
        width: 326
        height: parent.height
        Icon {
            id: icon
            anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
            width: parent.height - 28
            height: width
        }
        Column {
            anchors { left: icon.right; leftMargin: 12; right: parent.right; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            Label {
                objectName: "text"
                textFormat: Text.PlainText
                width: parent.width
                height: 42
                color: Theme.coins
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
            }
            Label {
                id: caption
                objectName: "caption"
                width: parent.width
                height: 28
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
            }
        }
    }
}
