// The talks over an offer: a raised card over the dimmed contract card, with the salary and the
// signing fee each on a slider that asks for a raise in whole steps, the club's answer (a
// loading bar while it thinks, then a banner) and the one action within reach of the thumb:
// ask, and once answered, close.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "NegotiatingView"
    anchors.fill: parent
    z: 60  // over the card and its pager

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the card below takes no taps
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: Math.max(Theme.margin, parent.height * 0.1) }

        // The floodlit top edge, in the colour of money.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }

        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 8 }
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 18

            Title {
                objectName: "title"
                textKey: "negoTitle"
                width: parent.width - Theme.minTarget
                height: Theme.minTarget - 16
                font.pixelSize: Theme.sizeHeading
                minimumPixelSize: 22
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                objectName: "hint"
                textKey: "negoHint"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }

            // ---- what is asked
            Column {
                objectName: "fee"
                width: parent.width
                spacing: 4
                FeeLine { objectName: "salaryTxt" }
                Slider {
                    objectName: "salarySlider"
                    width: parent.width
                    value: 0
                    wholeNumbers: true
                    fill: Theme.coins
                }
                Item { width: 1; height: 10 }
                FeeLine { objectName: "transferFeeTxt" }
                Slider {
                    objectName: "transerFeeSlider"
                    width: parent.width
                    value: 0
                    wholeNumbers: true
                    fill: Theme.coins
                }
            }

            // ---- the club's answer: the bar while it thinks, then the banner
            Item {
                objectName: "nego"
                width: parent.width
                height: 120

                Item {
                    objectName: "loading"
                    anchors.fill: parent
                    Label {
                        objectName: "Text"
                        textKey: "negoWaiting"
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: 48
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeSmall
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                                  bottomMargin: 28 }
                        height: 22
                        radius: 11
                        color: Qt.rgba(0, 0, 0, 0.35)
                        Rectangle {
                            objectName: "bar"
                            property string uiKind: "Item"
                            anchors.fill: parent
                            radius: parent.radius
                            color: Theme.coins
                        }
                    }
                }

                Icon {
                    objectName: "result"
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 480)
                    height: 120
                    fillMode: Image.Stretch
                    Label {
                        objectName: "Text"
                        anchors { fill: parent; leftMargin: 104; rightMargin: 32
                                  topMargin: 8; bottomMargin: 18 }
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.text
                        style: Text.Outline
                        styleColor: "#0B1B33"
                        font.pixelSize: Theme.sizeBody
                        font.weight: Font.Black
                        font.capitalization: Font.AllUppercase
                    }
                }
            }

            Item {
                objectName: "btns"
                width: parent.width
                height: Theme.buttonHeight
                PrimaryButton {
                    objectName: "negoBtn"
                    textKey: "negotiate"
                    anchors.fill: parent
                }
                SecondaryButton {
                    objectName: "closeBtn"
                    textKey: "negoClose"
                    anchors.fill: parent
                }
            }
        }
    }

    // A money line in rich text: the raise asked shows in colour.
    component FeeLine: Label {
        width: parent.width
        height: 44
        textFormat: Text.StyledText
        color: Theme.text
        font.weight: Font.Bold
    }
}
