# Shared by the screenshot scripts (sourced, from the repository's root).
# store_record DIR RECORD [SQL]: a data folder DIR whose store holds RECORD's text as the saved game,
# plus whatever rows the SQL inserts.
store_record() {
    mkdir -p "$1"
    sqlite3 "$1/prefs.sqlite3" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);
        INSERT INTO prefs VALUES('USER', readfile('$2')); ${3:-}"
}
