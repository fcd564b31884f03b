<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation>Schnittstelle wird geöffnet: %1</translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation>Gerät verbunden über %1</translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation>Schnittstelle %1 wird geöffnet</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation>Eine Datei ohne Namen kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation>Der Ordner „%1“ für Übertragungen konnte nicht angelegt werden. Wählen Sie im Ordnerbaum einen Ordner für Übertragungen aus.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2.<byte value="xd"/>
Prüfen Sie, ob Sie in „%3“ schreiben dürfen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation>„%1“ kann nicht als Name verwendet werden: Ein Name darf kein „/“ enthalten. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation>„%1“ kann nicht als Name verwendet werden: Er enthält ein Zeichen, das Dateinamen hier nicht enthalten dürfen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation>Der Name kann nicht verwendet werden: Er enthält ein Steuerzeichen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation>„%1“ kann nicht als Name verwendet werden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation>In „%2“ gibt es bereits einen Ordner oder eine Datei namens „%1“. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation>„%1“ konnte nicht in „%2“ umbenannt werden: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation>„%1“ existiert nicht mehr. Der Eintrag wurde vielleicht außerhalb von Tessel verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation>Den Ordner „%1“ mit seinem gesamten Inhalt in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation>Die Datei „%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation>„%1“ ist die oberste Ebene des Dateisystems und wird von Tessel nicht gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation>„%1“ ist Ihr persönlicher Ordner und wird von Tessel nicht gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation>„%1“ ist kein vollständiger Pfad, daher weiß Tessel nicht, welcher Eintrag gelöscht werden soll. Wählen Sie den Eintrag im Ordnerbaum oder in der Liste aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden: %2.<byte value="xd"/>
Es wurde nichts gelöscht. Hat dieses System für diesen Ordner keinen Papierkorb, löschen Sie den Eintrag in Ihrem Dateimanager.</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation>Es konnte kein Dateimanager gestartet werden, um „%1“ anzuzeigen. Öffnen Sie den Ordner selbst in Ihrem Dateimanager.</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation>Tessel-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation>Keine Hilfeseite enthält alle diese Wörter.</translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation>Wählen Sie den Ordner für die Paketts von Q8s, Q7s, Q7+</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Diese Hilfeseite fehlt&lt;/h2&gt;&lt;p&gt;Die Seite „%1“ ist nicht unter den Hilfedateien in „%2“. Installieren Sie Tessel erneut oder setzen Sie die Umgebungsvariable TESSEL_HELP_DIR auf den Ordner, der die Hilfedateien enthält.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfedateien wurden nicht gefunden&lt;/h2&gt;&lt;p&gt;Tessel sucht sie im Ordner „help“ neben dem Programm (%1). Installieren Sie Tessel erneut oder setzen Sie die Umgebungsvariable TESSEL_HELP_DIR auf den Ordner, der die Hilfedateien enthält.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation>Zu diesem Element gibt es keinen Hilfetext.</translation>
    </message>
    <message>
        <source>Lists the help pages that hold all the words typed; Enter opens the first.</source>
        <translation>Listet die Hilfeseiten auf, die alle eingegebenen Wörter enthalten; die Eingabetaste öffnet die erste.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>On the Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Select the Pakett to send.<byte value="xd"/>
2.  Press SEND function key.<byte value="xd"/>
3.  Choose: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Press OK function key.<byte value="xd"/>
5.  Click OK below.</source>
        <translation>Am Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Wählen Sie das Pakett aus, das gesendet werden soll.<byte value="xd"/>
2.  Drücken Sie die Funktionstaste SEND.<byte value="xd"/>
3.  Wählen Sie: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Drücken Sie die Funktionstaste OK.<byte value="xd"/>
5.  Klicken Sie unten auf OK.</translation>
    </message>
    <message>
        <source>On the Calculator:<byte value="xd"/>
<byte value="xd"/>
1.  Unplug USB cable<byte value="xd"/>
2.  Hold + and - (3 secs.) while pressing RESET<byte value="xd"/>
3.  Press 1 to load OS/ROM.<byte value="xd"/>
4.  Press 1 for USB.<byte value="xd"/>
5.  Plug USB cable<byte value="xd"/>
6.  Press OK below.</source>
        <translation>Am Rechner:<byte value="xd"/>
<byte value="xd"/>
1.  Ziehen Sie das USB-Kabel ab.<byte value="xd"/>
2.  Halten Sie + und - (3 Sekunden) gedrückt, während Sie RESET drücken.<byte value="xd"/>
3.  Drücken Sie 1, um OS/ROM zu laden.<byte value="xd"/>
4.  Drücken Sie 1 für USB.<byte value="xd"/>
5.  Stecken Sie das USB-Kabel ein.<byte value="xd"/>
6.  Klicken Sie unten auf OK.</translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation>%1 wird empfangen</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1 wird gesendet</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation>Zeitüberschreitung<byte value="xd"/>
%1 wurde nicht gespeichert: Der Rechner antwortet nicht mehr. Senden Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation>Zeitüberschreitung<byte value="xd"/>
%1 wurde nicht vollständig gesendet: Der Rechner antwortet nicht mehr. Fordern Sie die Datei am Rechner erneut an.</translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation>%1 wurde abgelehnt und nicht gespeichert: Die Datei ist größer als %2, weit mehr, als ein Rechner fasst.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation>%1<byte value="xd"/>
Die Datei wurde nicht gespeichert. Wählen Sie einen Ordner, in den Sie schreiben dürfen, und senden Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation>am PC abgebrochen</translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation>Der Rechner hat die Übertragung beendet: %1</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation>Installieren Sie die udev-Regel %1 aus dem Quellordner von Tessel (%2) oder installieren Sie das Tessel-Paket, das sie mitbringt; ziehen Sie dann den Rechner ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation>Die udev-Regel %1 ist installiert: Ziehen Sie den Rechner ab und stecken Sie ihn wieder ein. Die Regel gibt der Person direkt am Computer Zugriff auf den Rechner, nicht einer Anmeldung über das Netzwerk; ein Rechner, dessen Produktname nicht „Rirar7+“ lautet, braucht eine eigene Regel mit seiner USB-ID.</translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation>Keine Berechtigung für das USB-Gerät des Rechners: %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation>Das USB-Gerät des Rechners wird von einem anderen Programm verwendet: Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation>Das gefundene USB-Gerät ist kein Rechner (es hat keine Bulk-Endpunkte).</translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation>Der Pfad des USB-Geräts %1 ist zu lang: Wählen Sie für TESSEL_USB_ROOT einen kürzeren Pfad.</translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation>Keine Berechtigung für das USB-Gerät %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation>Keine Berechtigung, %1 zu öffnen: Fügen Sie Ihren Benutzer der Gruppe hinzu, der die Schnittstelle gehört (oft „dialout“), und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet: Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation>%1 existiert nicht: Prüfen Sie das Kabel und den Namen der Schnittstelle.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 ist keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation>Verbindungsfehler.<byte value="xd"/>
Bitte prüfen Sie Ihre Verbindungen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation>Fehler (%1)</translation>
    </message>
    <message>
        <source>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</source>
        <translation>%1/%2 Bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Bytes/s</translation>
    </message>
    <message>
        <source>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</source>
        <translation>%1/%2 KByte<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 KByte/s</translation>
    </message>
    <message>
        <source>%1 bytes<byte value="xd"/>
%2 bytes/s</source>
        <translation>%1 Bytes<byte value="xd"/>
%2 Bytes/s</translation>
    </message>
    <message>
        <source>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</source>
        <translation>%1 KByte<byte value="xd"/>
%2 KByte/s</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>Unexpected failure in a transfer thread</source>
        <translation>Unerwarteter interner Fehler bei einer Übertragung</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation>Empfangen: %1, %2, in %3</translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation>Gesendet: %1, %2, aus %3</translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation>Die alte Version von %1 wurde in den Papierkorb verschoben: %2</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation>Die alte Version von %1 wurde ersetzt.</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation>Die alte Version von %1 wurde ersetzt (sie konnte nicht in den Papierkorb: %2)</translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation>%1 wurde nicht in %2 empfangen: %3</translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation>%1 wurde nicht aus %2 gesendet: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation>Verbindungskit für Vela Q8s,Q7s,Q7+</translation>
    </message>
    <message>
        <source>The calculator appears to be disconnected. <byte value="xd"/>
<byte value="xd"/>
Please ensure that:<byte value="xd"/>
<byte value="xd"/>
   1. The calculator is turned on,<byte value="xd"/>
<byte value="xd"/>
   2. The connection is good<byte value="xd"/>
        (unplug and replug the calculator),<byte value="xd"/>
<byte value="xd"/>
   3. The batteries are good<byte value="xd"/>
        (check if the warning indicator is set).</source>
        <translation>Der Rechner scheint getrennt zu sein. <byte value="xd"/>
<byte value="xd"/>
Bitte prüfen Sie, ob<byte value="xd"/>
<byte value="xd"/>
   1. der Rechner eingeschaltet ist,<byte value="xd"/>
<byte value="xd"/>
   2. die Verbindung in Ordnung ist<byte value="xd"/>
        (Rechner neu einstecken),<byte value="xd"/>
<byte value="xd"/>
   3. die Batterien in Ordnung sind<byte value="xd"/>
        (achten Sie auf die Warnanzeige).</translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation>Verbinden über:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Neuen Ordner anlegen</translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation>Fenster Bildschirmfoto anzeigen.</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation>Pakett per Kabel auf dem PC empfangen</translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation>Verbindung trennen und Programm beenden.</translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation>Protokollfenster anzeigen</translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation>Ordner oder Datei in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation>Fenster Bildschirmfoto anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation>Pakett per Kabel empfangen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation>ROM in den Rechner laden...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Inhalt und Index</translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation>Themen zur Verbindung</translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tessel</translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation>Fehler: Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation>Tessel — Protokoll</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>Version %1 Build %2</translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation>Der Rechner hat ein Bildschirmbild gesendet, das dieses Fenster noch nicht anzeigen kann: Verwenden Sie tessel-cli capture.</translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation>%1 Tessel versucht es alle 5 Sekunden erneut.</translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation>Eine Übertragung läuft noch. Möchten Sie sie abbrechen und Tessel schließen?<byte value="xd"/>
Wählen Sie „Nein“, damit die Übertragung zu Ende läuft.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation>„%1“ ist in diesem Ordner bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation>„%1“ ist keine Datei: Hier können nur Dateien abgelegt werden, Ordner werden nicht kopiert.</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Kopiert nach %1</translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation>Die Datei konnte nicht in den Ordner kopiert werden: %1 (%2).<byte value="xd"/>
Prüfen Sie, ob der Ordner beschreibbar ist und genug Platz hat, und legen Sie die Datei dann erneut ab.</translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation>Tessel wird beendet: Die Übertragung wird abgebrochen; danach schließt sich das Fenster.</translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation>Die Einstellung UsbId in %1 wird nicht verwendet: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden. Prüfen Sie, ob der Ordner existiert und beschreibbar ist.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Tessel.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Tessel.</translation>
    </message>
    <message>
        <source>Q7, Q7+, Q7s and Q8s
Connectivity Kit</source>
        <translation>Q7, Q7+, Q7s und Q8s
Verbindungskit</translation>
    </message>
    <message>
        <source>Choose how the calculator is connected (%1)</source>
        <translation>Wählen Sie, wie der Rechner verbunden ist (%1)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Looking for the calculator</source>
        <translation>Suche nach dem Rechner</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
    <message>
        <source>Notify When Files Arrive</source>
        <translation>Bei eingehenden Dateien benachrichtigen</translation>
    </message>
    <message>
        <source>Show a desktop notification when the calculator sends a file while Tessel is in the background</source>
        <translation>Eine Desktop-Benachrichtigung zeigen, wenn der Rechner eine Datei sendet, während Tessel im Hintergrund ist</translation>
    </message>
    <message>
        <source>%1 received from the calculator</source>
        <translation>%1 vom Rechner empfangen</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1 wird gesendet</translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation>Q8s,Q7s,Q7+,Q7 ist nicht bereit</translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation>Der Empfang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation>Der Rechner hat das Senden ohne Daten beendet, daher gibt es kein Pakett zum Speichern. Wählen Sie das Pakett am Rechner aus und senden Sie es erneut.</translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation>Der Rechner hat mehr als %1 gesendet, mehr als ein Rechner überhaupt fasst; daher wurde der Empfang abgebrochen und nichts behalten. Prüfen Sie, ob wirklich der Rechner über diese Verbindung sendet, und senden Sie das Pakett erneut.</translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation>Datei an Q8s, Q7/Q7+ senden (per Kabel)</translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation>%1 wurde nicht gesendet: Der Rechner hat nach der Auswahl nicht begonnen, die Datei anzunehmen. Fordern Sie die Datei am Rechner erneut an.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 ist nicht vollständig angekommen: Der Rechner hat den Empfang nicht mehr bestätigt. Prüfen Sie das Kabel und fordern Sie die Datei am Rechner erneut an.</translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation>Der Rechner hat die Übertragung von %1 abgebrochen; die Datei ist nicht vollständig angekommen. War das nicht beabsichtigt, fordern Sie die Datei am Rechner erneut an.</translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation>Die Übertragung von %1 wurde am PC abgebrochen, bevor sie fertig war. Fordern Sie die Datei am Rechner erneut an.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 ist nicht vollständig angekommen: Die Verbindung ist ausgefallen. Prüfen Sie das Kabel und fordern Sie die Datei am Rechner erneut an.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation>%1 konnte nicht gelesen werden (%2). Wählen Sie eine lesbare Datei, wenn der Rechner erneut danach fragt.</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Verbindung wird hergestellt ...</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation> - WinErr=%1</translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation>Die Abbilddatei %1 ist 4 GiB groß oder größer; der Rechner kann sie nicht aufnehmen. Wählen Sie ein gültiges ROM-Abbild.</translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>Die Verbindung hat das ROM-Abbild bei Byte %1 von %2 abgewiesen. Der Rechner enthält nun ein unvollständiges Abbild: Versetzen Sie ihn erneut in den Lademodus und laden Sie das Abbild noch einmal.</translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>Die Verbindung hat 10 Sekunden lang keine Daten angenommen (bei Byte %1 von %2). Der Rechner enthält nun ein unvollständiges Abbild: Versetzen Sie ihn erneut in den Lademodus und laden Sie das Abbild noch einmal.</translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation>Das Verbindungskit kann keine Verbindung herstellen zu: %1</translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation>Das Bild konnte nicht komprimiert werden.</translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation>Das Bildschirmbild kann nicht als %1 gespeichert werden: Geben Sie eine Datei mit der Endung .png oder .bmp an.</translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation>Rechner vorbereiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation>Pakett per Kabel</translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation>Datei von Q8s,Q7/Q7+ empfangen (per Kabel)</translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation>Kein Rechner an USB: Schließen Sie ihn an, warten Sie, bis das Fenster „Bereit“ ist, und starten Sie den Empfang dann erneut.</translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Das Pakett wurde nicht empfangen. Starten Sie das Senden am Rechner und wählen Sie erneut „Pakett per Kabel empfangen“.</translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Das Pakett wurde nicht empfangen: %1 Starten Sie das Senden am Rechner und wählen Sie erneut „Pakett per Kabel empfangen“.</translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation>Das Pakett konnte nicht gespeichert werden:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Wählen Sie im nächsten Dialog einen anderen Ordner oder Namen, oder klicken Sie dort auf „Abbrechen“, um das Pakett zu verwerfen.</translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation>Pakett gespeichert als %1</translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation>Das empfangene Pakett wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation>ROM laden</translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation>ROM-Dateien (*.bin *.BIN);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation>Das Laden der ROM-Datei <byte value="xd"/>
%1<byte value="xd"/>
ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation>Drücken Sie am Rechner ON und 1 gleichzeitig, um den Bildschirm aufzunehmen. „Kopieren“ legt das Bild in die Zwischenablage, etwa für Dokumente.<byte value="xd"/>
<byte value="xd"/>
Das Fenster öffnet sich von selbst, sobald der Rechner ein Bild sendet.</translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation>Bildschirmbild des Rechners</translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation>Rand:   </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation>Bildschirmfoto speichern</translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation>Warten auf ein Bildschirmbild (ON und 1 am Rechner). Schließen Sie dieses Fenster, damit der Rechner Dateien senden kann.</translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation>Bildschirmbild vom Rechner empfangen</translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation>Der Bildempfang ist beendet: Schließen Sie dieses Fenster und öffnen Sie es neu, um auf ein weiteres Bild zu warten.</translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation>Das Fenster Bildschirmfoto ist offen: Der Rechner kann Bildschirmbilder senden, aber keine Dateien, bis es geschlossen wird.</translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation>Bildschirmbild empfangen um %1.</translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation>Der Rechner ist nicht verbunden: Schließen Sie ihn an, um Bildschirmbilder zu empfangen.</translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation>Der Rechner wurde abgezogen: Schließen Sie dieses Fenster und öffnen Sie es neu, um weitere Bilder zu empfangen.</translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation>%1 Schließen Sie dieses Fenster und öffnen Sie es neu, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Bild gespeichert als %1</translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation>Das Bild konnte nicht gespeichert werden:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Wählen Sie einen anderen Ordner oder Namen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Speichern bestätigen</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>How large the picture is shown, copied, saved and dragged into other programs: 1× is one dot for each pixel of the calculator, Fit as large as fits on this screen.</source>
        <translation>Wie groß das Bild angezeigt, kopiert, gespeichert und in andere Programme gezogen wird: 1× ist ein Punkt für jedes Pixel des Rechners, Einpassen so groß, wie es auf diesen Bildschirm passt.</translation>
    </message>
    <message>
        <source>The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy it instead.</source>
        <translation>Das Bild kann nicht gezogen werden: Für seine Datei konnte kein Ordner angelegt werden (%1). Speichern oder kopieren Sie es stattdessen.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;Bitmaps (*.bmp)</source>
        <translation>PNG-Bilder (*.png);;Bitmaps (*.bmp)</translation>
    </message>
</context>
</TS>
