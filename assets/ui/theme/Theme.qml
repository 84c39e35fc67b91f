// The look of every screen: a floodlit evening at the stadium, bold, flat and clean.
// Sizes are points of the 720-wide layout; a phone 360 points wide shows two of them per point.
pragma Singleton
import QtQuick

QtObject {
    // ---- colours
    readonly property color backgroundTop: "#0B1B33"
    readonly property color backgroundBottom: "#12335A"
    readonly property color card: "#17304F"
    readonly property color cardRaised: "#1F4068"
    readonly property color cardLine: "#2B5282"
    readonly property color action: "#2ED573"
    readonly property color won: "#2ED573"
    readonly property color coins: "#FFC531"
    readonly property color gems: "#B57BFF"
    readonly property color energy: "#35C8FF"
    readonly property color lost: "#FF5A5F"
    readonly property color warning: "#FF5A5F"
    readonly property color text: "#FFFFFF"
    readonly property color textQuiet: "#9DB4D0"
    readonly property color textOnAction: "#06210F"
    readonly property color disabled: "#2A3D55"
    readonly property color textDisabled: "#5F7892"
    readonly property color scrim: "#B3050D1A"
    readonly property color playerRow: "#1C4B3A"

    // How much a pressed control darkens and shrinks.
    readonly property real pressDarken: 1.25
    readonly property real pressScale: 0.95
    readonly property int pressMs: 70

    // ---- type: Inter, with WenQuanYi Micro Hei behind it for Chinese (set up by the window)
    readonly property string fontFamily: "Inter"
    readonly property int sizeDisplay: 64
    readonly property int sizeTitle: 44
    readonly property int sizeHeading: 34
    readonly property int sizeBody: 28
    readonly property int sizeSmall: 24
    readonly property int sizeTiny: 20

    // ---- shape and spacing
    readonly property int radiusCard: 20
    readonly property int radiusButton: 18
    readonly property int gap: 16
    readonly property int margin: 32
    // Touch targets: 44 points of a 360-point-wide phone.
    readonly property int minTarget: 88
    readonly property int buttonHeight: 104
    readonly property int rowHeight: 96
}
