// The online gallery: a card over the dimmed career scene with two tabs (newest, best), a page
// of shared replays, and the pager along the bottom. A waiting card covers the list while a page
// or a replay is on its way.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ReplayCloudView"
    anchors.fill: parent
    z: 40

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    component GalleryTab: Pressable {
        id: tab
        property alias textKey: label.textKey
        // The tab shown takes no tap: it is lit instead.
        readonly property bool current: !interactable
        height: parent.height
        width: parent.width / 2
        scale: 1
        Label {
            id: label
            objectName: "Text"
            anchors.fill: parent
            anchors.bottomMargin: 6
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            color: tab.current ? Theme.text : Theme.textQuiet
        }
        Rectangle {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: parent.width * 0.7
            height: 7
            radius: 3
            color: Theme.action
            visible: tab.current
        }
    }

    Card {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        // Below the career's top bar, which stays over the gallery.
        readonly property int topBar: 116
        width: Math.min(parent.width - 2 * Theme.margin, 680)
        anchors { top: parent.top; topMargin: topBar + Theme.gap; bottom: parent.bottom
                  bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }
        Row {
            id: head
            x: Theme.margin
            y: Theme.margin
            spacing: 14
            Icon {
                source: "../../icons/globe.svg"
                width: 52
                height: 52
                anchors.verticalCenter: parent.verticalCenter
            }
            Title {
                objectName: "top"
                textKey: "replayGallery"
                width: panel.width - 2 * Theme.margin - 66 - Theme.minTarget
                height: Theme.minTarget
                font.pixelSize: Theme.sizeHeading
            }
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
        }

        Item {
            id: tabs
            objectName: "tabs"
            anchors { left: parent.left; right: parent.right; top: head.bottom
                      leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 12 }
            height: Theme.minTarget
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 3
                color: Theme.cardLine
            }
            Row {
                anchors.fill: parent
                GalleryTab { objectName: "newReplayBtn"; textKey: "galleryNewest" }
                GalleryTab { objectName: "hotReplayBtn"; textKey: "galleryBest" }
            }
        }

        ScrollList {
            id: list
            objectName: "list"
            anchors { left: parent.left; right: parent.right; top: tabs.bottom
                      bottom: pager.top; margins: Theme.margin }
            spacing: 12
        }
        Label {
            objectName: "emptyTxt"
            textKey: "galleryEmpty"
            anchors.centerIn: list
            width: list.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideNone
            fontSizeMode: Text.FixedSize
            color: Theme.textQuiet
            visible: list.content.height <= 0 && !loadingCard.visible
        }

        Row {
            id: pager
            objectName: "pager"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                      bottomMargin: Theme.margin }
            spacing: 28
            IconButton {
                objectName: "prevBtn"
                icon: "back"
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                width: 120
                height: Theme.minTarget
                radius: height / 2
                color: Theme.card
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    objectName: "pageTxt"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Black
                    text: "1"
                }
            }
            IconButton {
                objectName: "nextBtn"
                icon: "back"
                rotation: 180
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // The waiting card over the list; it swallows taps while it shows.
    Item {
        id: loadingCard
        objectName: "loading"
        anchors.fill: panel
        visible: false
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Qt.rgba(0.04, 0.1, 0.2, 0.55)
        }
        Rectangle {
            anchors.centerIn: parent
            width: 360
            height: 120
            radius: Theme.radiusCard
            color: Theme.cardRaised
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.1)
            Row {
                anchors.centerIn: parent
                spacing: 18
                Icon {
                    source: "../../icons/ball.svg"
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    RotationAnimation on rotation {
                        from: 0; to: 360; duration: 1200; loops: Animation.Infinite
                        running: loadingCard.visible
                    }
                }
                Label {
                    objectName: "Text"
                    textKey: "loading"
                    width: 220
                    font.weight: Font.Bold
                }
            }
        }
    }
}
