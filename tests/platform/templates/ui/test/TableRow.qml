// A table row for the sample list.
import QtQuick
import "../../../../../assets/ui/controls"

ListRow {
    width: 656
}
