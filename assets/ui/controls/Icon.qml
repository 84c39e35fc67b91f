// A picture from assets/icons (or elsewhere). "grey" gives the disabled look.
import QtQuick

Image {
    property string uiKind: "Image"
    property bool grey: false
    width: 48
    height: 48
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    fillMode: Image.PreserveAspectFit
    smooth: true
    opacity: grey ? 0.35 : 1
}
