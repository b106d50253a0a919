#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a CUPS server of its own (its own folders, listening on a socket in them, nothing of
# the machine's printing touched) with one default queue, "curves-pdf", that writes what it is
# sent into a file, and runs COMMAND with CUPS_SERVER naming that server and
# CURVES_PRINTED_FILE naming the file. Exits 77 (skipped) without cupsd and lpadmin.
# Usage: tests/print/with-cups.sh COMMAND [ARGS...]
set -euo pipefail
if ! command -v /usr/sbin/cupsd >/dev/null || ! command -v /usr/sbin/lpadmin >/dev/null; then
    echo "skipped: needs cupsd and lpadmin (cups-daemon, cups-client)" >&2
    exit 77
fi
folder=$(mktemp -d)
chmod 0755 "$folder"
cupsd_pid=
finish() {
    if [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null; then
        wait "$cupsd_pid" || true
    fi
    rm -rf "$folder"
}
trap finish EXIT
mkdir -p "$folder"/{conf,spool,tmp,cache,state,log,out}
chmod 0777 "$folder/out" "$folder/tmp"
user=$(id -un)
group=$(id -gn)
cat >"$folder/cups-files.conf" <<CONF
ServerRoot $folder/conf
RequestRoot $folder/spool
TempDir $folder/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
FileDevice Yes
SystemGroup $group
CONF
[ "$user" = root ] || echo "User $user" >>"$folder/cups-files.conf"
cat >"$folder/cupsd.conf" <<CONF
Listen $folder/cups.sock
Printcap
Browsing No
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cp "$folder/cupsd.conf" "$folder/conf/cupsd.conf"
/usr/sbin/cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$folder/cups.sock
for _ in $(seq 100); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
export CURVES_PRINTED_FILE=$folder/out/printed.pdf
# An A4 PDF printer whose one filter passes the job's PDF, as Qt spools it, into the file.
cat >"$folder/curves-pdf.ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CURVES.PPD"
*Manufacturer: "Curves"
*Product: "(Curves PDF)"
*ModelName: "Curves PDF"
*ShortNickName: "Curves PDF"
*NickName: "Curves PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 $(dirname "$(readlink -f "$0")")/pass-through.sh"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
PPD
# It warns that drivers are deprecated; only its failure is told.
if ! lpadmin -p curves-pdf -E -v "file:$CURVES_PRINTED_FILE" -P "$folder/curves-pdf.ppd" \
    2>"$folder/log/lpadmin"; then
    cat "$folder/log/lpadmin" >&2
    exit 1
fi
lpadmin -d curves-pdf
# In the background, so that a timeout's signal still ends the server here.
"$@" &
command_pid=$!
trap 'kill "$command_pid" 2>/dev/null; exit 143' TERM INT
wait "$command_pid"
