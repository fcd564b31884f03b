<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation>Poort openen: %1</translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation>Apparaat verbonden via %1</translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation>Verbinding %1 openen</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation>Een bestand zonder naam kan niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Openen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation>De overdrachtsmap &quot;%1&quot; kon niet worden aangemaakt. Selecteer een overdrachtsmap in de mappenboom.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation>De map &quot;%1&quot; kon niet worden aangemaakt: %2.<byte value="xd"/>
Controleer of je in &quot;%3&quot; mag schrijven.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation>&quot;%1&quot; kan niet als naam worden gebruikt: een naam mag geen &quot;/&quot; bevatten. Kies een andere naam.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation>&quot;%1&quot; kan niet als naam worden gebruikt: er staat een teken in dat hier niet in bestandsnamen mag voorkomen. Kies een andere naam.</translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation>Deze naam kan niet worden gebruikt: er staat een stuurteken in. Kies een andere naam.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation>&quot;%1&quot; kan niet als naam worden gebruikt. Kies een andere naam.</translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation>In &quot;%2&quot; bestaat al een map of bestand met de naam &quot;%1&quot;. Kies een andere naam.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation>De naam van &quot;%1&quot; kon niet worden gewijzigd in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation>&quot;%1&quot; bestaat niet meer. Misschien is het buiten Tessel verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation>De map &quot;%1&quot; en alles wat erin staat naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation>Het bestand &quot;%1&quot; naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; is het hoogste niveau van het bestandssysteem en wordt niet vanuit Tessel verwijderd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; is je persoonlijke map en wordt niet vanuit Tessel verwijderd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation>&quot;%1&quot; is geen volledig pad, dus Tessel weet niet welk item het moet verwijderen. Selecteer het in de mappenboom of in de lijst en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation>&quot;%1&quot; kon niet naar de prullenbak worden verplaatst: %2.<byte value="xd"/>
Er is niets verwijderd. Heeft dit systeem voor die map geen prullenbak, verwijder het item dan in je bestandsbeheerder.</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation>Er kon geen bestandsbeheerder worden gestart om &quot;%1&quot; te tonen. Open de map zelf in je bestandsbeheerder.</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation>Tessel Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Zoeken in de help</translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation>Geen enkele helppagina bevat al deze woorden.</translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation>Selecteer de map voor Q8s-, Q7s- en Q7+-Paketts</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Deze helppagina ontbreekt&lt;/h2&gt;&lt;p&gt;De pagina &quot;%1&quot; staat niet tussen de helpbestanden in &quot;%2&quot;. Installeer Tessel opnieuw, of stel de omgevingsvariabele TESSEL_HELP_DIR in op de map met de helpbestanden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;De helpbestanden zijn niet gevonden&lt;/h2&gt;&lt;p&gt;Tessel zoekt ze in de map &quot;help&quot; naast het programma (%1). Installeer Tessel opnieuw, of stel de omgevingsvariabele TESSEL_HELP_DIR in op de map met de helpbestanden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation>Voor dit onderdeel is geen helptekst beschikbaar.</translation>
    </message>
    <message>
        <source>Lists the help pages that hold all the words typed; Enter opens the first.</source>
        <translation>Toont de helppagina&apos;s die alle getypte woorden bevatten; Enter opent de eerste.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gevonden pagina&apos;s</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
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
        <translation>Op de Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Selecteer het te sturen Pakett.<byte value="xd"/>
2.  Druk op de functietoets SEND.<byte value="xd"/>
3.  Kies: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Druk op de functietoets OK.<byte value="xd"/>
5.  Klik hieronder op OK.</translation>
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
        <translation>Op de rekenmachine:<byte value="xd"/>
<byte value="xd"/>
1.  Maak de USB-kabel los.<byte value="xd"/>
2.  Houd + en - (3 sec.) ingedrukt terwijl je op RESET drukt.<byte value="xd"/>
3.  Druk op 1 om OS/ROM te laden.<byte value="xd"/>
4.  Druk op 1 voor USB.<byte value="xd"/>
5.  Sluit de USB-kabel aan.<byte value="xd"/>
6.  Klik hieronder op OK.</translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation>Ontvangen: %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Versturen: %1</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation>Time-out bij de overdracht<byte value="xd"/>
%1 is niet opgeslagen: de rekenmachine antwoordde niet meer. Stuur het opnieuw.</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation>Time-out bij de overdracht<byte value="xd"/>
%1 is niet volledig verstuurd: de rekenmachine antwoordde niet meer. Vraag het opnieuw op vanaf de rekenmachine.</translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation>%1 is geweigerd en niet opgeslagen: het is groter dan %2, veel meer dan een rekenmachine kan bevatten.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation>%1<byte value="xd"/>
Het bestand is niet opgeslagen. Kies een map waarin je mag schrijven en stuur het opnieuw.</translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation>geannuleerd op de pc</translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation>De rekenmachine heeft de overdracht beëindigd: %1</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation>installeer de udev-regel %1 vanuit de bronmap van Tessel (%2) of installeer Tessel met het installatiepakket, dat de regel meebrengt; maak daarna de rekenmachine los en sluit haar opnieuw aan.</translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation>de udev-regel %1 is geïnstalleerd: maak de rekenmachine los en sluit haar opnieuw aan. De regel geeft de rekenmachine aan wie achter de computer zit, niet aan iemand die via het netwerk is aangemeld; een rekenmachine met een andere productnaam dan &quot;Rirar7+&quot; heeft een eigen regel met haar USB-id nodig.</translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation>Geen toestemming om het USB-apparaat van de rekenmachine te gebruiken: %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation>Het USB-apparaat van de rekenmachine is in gebruik door een ander programma: sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation>Het gevonden USB-apparaat is geen rekenmachine (het heeft geen bulk-endpoints).</translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation>Het pad van het USB-apparaat %1 is te lang: gebruik een kortere TESSEL_USB_ROOT.</translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation>Geen toestemming om het USB-apparaat %1 te gebruiken.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation>Geen toestemming om %1 te openen: voeg je gebruiker toe aan de groep die er eigenaar van is (vaak &quot;dialout&quot;) en meld je opnieuw aan.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation>%1 is in gebruik door een ander programma: sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation>%1 bestaat niet: controleer de kabel en de naam van de poort.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 is geen seriële poort.</translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation>Verbindingsfout.<byte value="xd"/>
Controleer je verbindingen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation>Fout (%1)</translation>
    </message>
    <message>
        <source>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</source>
        <translation>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</translation>
    </message>
    <message>
        <source>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</source>
        <translation>%1/%2 kB<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 kB/s</translation>
    </message>
    <message>
        <source>%1 bytes<byte value="xd"/>
%2 bytes/s</source>
        <translation>%1 bytes<byte value="xd"/>
%2 bytes/s</translation>
    </message>
    <message>
        <source>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</source>
        <translation>%1 kB<byte value="xd"/>
%2 kB/s</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>Unexpected failure in a transfer thread</source>
        <translation>Onverwachte fout tijdens een overdracht</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation>Ontvangen: %1, %2, in %3</translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation>Verstuurd: %1, %2, uit %3</translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation>De oude kopie van %1 is naar de prullenbak verplaatst: %2</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation>De oude kopie van %1 is vervangen.</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation>De oude kopie van %1 is vervangen (die kon niet naar de prullenbak: %2)</translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation>%1 is niet ontvangen in %2: %3</translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation>%1 is niet verstuurd uit %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation>Verbindingskit voor rekenmachines Vela Q8s,Q7s,Q7+</translation>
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
        <translation>De rekenmachine lijkt niet verbonden te zijn. <byte value="xd"/>
<byte value="xd"/>
Controleer of:<byte value="xd"/>
<byte value="xd"/>
   1. de rekenmachine aanstaat,<byte value="xd"/>
<byte value="xd"/>
   2. de verbinding goed is<byte value="xd"/>
        (koppel los en sluit weer aan),<byte value="xd"/>
<byte value="xd"/>
   3. de batterijen goed zijn<byte value="xd"/>
        (let op de waarschuwingsindicator).</translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation>Verbinden via:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Een nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation>Het venster Schermafdruk tonen.</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation>Pakett via kabel op de pc ontvangen</translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation>Verbinding verbreken en programma afsluiten.</translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation>Het logboek tonen</translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation>De map of het bestand naar de prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation>Het venster Schermafdruk tonen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Naam &amp;wijzigen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation>Pakett ontvangen via kabel</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation>ROM naar rekenmachine laden...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Inhoud en index</translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation>Onderwerpen over communicatie</translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation>Problemen oplossen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Tessel</translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation>Fout: de map &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation>Tessel — Logboek</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Logboek wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>Versie %1 build %2</translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation>De rekenmachine heeft haar scherm gestuurd, maar dit venster kan dat nog niet tonen: gebruik tessel-cli capture.</translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation>%1 Tessel probeert het elke 5 seconden opnieuw.</translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation>Er loopt nog een overdracht. Wil je die annuleren en Tessel sluiten?<byte value="xd"/>
Kies Nee om de overdracht eerst te laten afronden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation>&quot;%1&quot; bestaat al in deze map. Wil je het vervangen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation>&quot;%1&quot; is geen bestand: je kunt hier alleen bestanden neerzetten; een map wordt niet gekopieerd.</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Gekopieerd naar %1</translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation>Het bestand kon niet naar de map worden gekopieerd: %1 (%2).<byte value="xd"/>
Controleer of je in de map mag schrijven en of er ruimte is, en zet het bestand dan opnieuw neer.</translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation>Afsluiten: de overdracht wordt geannuleerd; het venster sluit zodra die is afgelopen.</translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation>De instelling UsbId in %1 wordt niet gebruikt: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen. Controleer of de map bestaat en of je erin mag schrijven.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Tessel.</source>
        <translation>De nieuwe taal geldt vanaf de volgende keer dat Tessel start.</translation>
    </message>
    <message>
        <source>Q7, Q7+, Q7s and Q8s
Connectivity Kit</source>
        <translation>Q7, Q7+, Q7s en Q8s
Verbindingskit</translation>
    </message>
    <message>
        <source>Choose how the calculator is connected (%1)</source>
        <translation>Kies hoe de rekenmachine is aangesloten (%1)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Looking for the calculator</source>
        <translation>Zoeken naar de rekenmachine</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Logboekregels</translation>
    </message>
    <message>
        <source>Notify When Files Arrive</source>
        <translation>Melden als bestanden binnenkomen</translation>
    </message>
    <message>
        <source>Show a desktop notification when the calculator sends a file while Tessel is in the background</source>
        <translation>Een bureaubladmelding tonen als de rekenmachine een bestand stuurt terwijl Tessel op de achtergrond staat</translation>
    </message>
    <message>
        <source>%1 received from the calculator</source>
        <translation>%1 ontvangen van de rekenmachine</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation>Kopiëren: %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Versturen: %1</translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation>Q8s,Q7s,Q7+,Q7 is niet gereed</translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation>Het ontvangen is geannuleerd.</translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation>De rekenmachine beëindigde het versturen zonder gegevens, dus er is geen Pakett om op te slaan. Kies het Pakett op de rekenmachine en stuur het opnieuw.</translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation>De rekenmachine stuurde meer dan %1, meer dan een rekenmachine kan bevatten; daarom is het ontvangen gestopt en is er niets bewaard. Controleer of het echt de rekenmachine is die via deze verbinding stuurt, en stuur het Pakett opnieuw.</translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation>Bestand naar Q8s, Q7/Q7+ sturen (via kabel)</translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation>%1 is niet verstuurd: de rekenmachine begon na de keuze niet met ontvangen. Vraag het bestand opnieuw op vanaf de rekenmachine.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 is niet volledig aangekomen: de rekenmachine bevestigde de ontvangst niet meer. Controleer de kabel en vraag het bestand opnieuw op vanaf de rekenmachine.</translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation>De rekenmachine heeft de overdracht van %1 geannuleerd; het bestand is niet volledig aangekomen. Was dat niet de bedoeling, vraag het bestand dan opnieuw op vanaf de rekenmachine.</translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation>De overdracht van %1 is op de pc gestopt voordat die klaar was. Vraag het bestand opnieuw op vanaf de rekenmachine.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 is niet volledig aangekomen: de verbinding viel weg. Controleer de kabel en vraag het bestand opnieuw op vanaf de rekenmachine.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation>%1 kon niet worden gelezen (%2). Kies een bestand dat je kunt lezen wanneer de rekenmachine er opnieuw om vraagt.</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Verbinding maken ...</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation> - foutcode %1</translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation>Kan bestand %1 niet lezen</translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation>Het image-bestand %1 is 4 GiB of groter; dat kan de rekenmachine niet aannemen. Kies een geldige ROM-image.</translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>De verbinding weigerde de ROM-image bij byte %1 van %2. De rekenmachine bevat nu een onvolledige image: zet haar opnieuw in de laadmodus en laad de image opnieuw.</translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>De verbinding nam 10 seconden lang geen gegevens aan, bij byte %1 van %2. De rekenmachine bevat nu een onvolledige image: zet haar opnieuw in de laadmodus en laad de image opnieuw.</translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation>Tessel kan geen verbinding openen met: %1</translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation>De afbeelding kon niet worden gecomprimeerd.</translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation>Kan het scherm niet opslaan als %1: kies een naam die eindigt op .png of .bmp.</translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation>Rekenmachine voorbereiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation>(Versturen via kabel)</translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation>Bestand van Q8s,Q7/Q7+ ontvangen (via kabel)</translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation>Geen rekenmachine op USB: sluit haar aan, wacht tot het venster gereed is en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Het Pakett is niet ontvangen. Start het versturen op de rekenmachine en kies opnieuw Pakett ontvangen via kabel.</translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Het Pakett is niet ontvangen: %1 Start het versturen op de rekenmachine en kies opnieuw Pakett ontvangen via kabel.</translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation>Het Pakett kon niet worden opgeslagen:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Kies in het volgende venster een andere map of naam, of kies daar Annuleren om het Pakett weg te gooien.</translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation>Pakett opgeslagen als %1</translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation>Het ontvangen Pakett is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation>ROM laden</translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation>ROM-bestanden (*.bin *.BIN);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Fout bij laden</translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation>Het laden van ROM-bestand <byte value="xd"/>
%1<byte value="xd"/>
is mislukt.</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation>Druk op de rekenmachine tegelijk op ON en 1 om het scherm vast te leggen. Met Kopiëren zet je de afbeelding op het klembord, om die in documenten of editors te plakken.<byte value="xd"/>
<byte value="xd"/>
Dit venster gaat vanzelf open als de rekenmachine een scherm stuurt.</translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation>Schermafbeelding van de rekenmachine</translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation>Rand:   </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation>Schermafdruk opslaan</translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation>Wachten op een scherm (ON en 1 op de rekenmachine). Sluit dit venster om de rekenmachine bestanden te laten sturen.</translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation>Scherm ontvangen van de rekenmachine</translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation>Het ontvangen van schermen is gestopt: sluit dit venster en open het opnieuw om op een volgend scherm te wachten.</translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation>Schermafdruk is open: de rekenmachine kan haar scherm sturen, maar pas weer bestanden als het venster gesloten is.</translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation>Scherm ontvangen om %1.</translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation>De rekenmachine is niet verbonden: sluit haar aan om haar scherm te ontvangen.</translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation>De rekenmachine is losgekoppeld: sluit dit venster en open het opnieuw voor meer schermen.</translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation>%1 Sluit en open dit venster opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Afbeelding opgeslagen als %1</translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation>De afbeelding kon niet worden opgeslagen:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Kies een andere map of naam en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Opslaan als bevestigen</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 bestaat al.<byte value="xd"/>
Wil je het vervangen?</translation>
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
        <translation>Passend</translation>
    </message>
    <message>
        <source>How large the picture is shown, copied, saved and dragged into other programs: 1× is one dot for each pixel of the calculator, Fit as large as fits on this screen.</source>
        <translation>Hoe groot de afbeelding wordt getoond, gekopieerd, opgeslagen en naar andere programma's gesleept: 1× is één punt voor elke pixel van de rekenmachine, Passend zo groot als op dit scherm past.</translation>
    </message>
    <message>
        <source>The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy it instead.</source>
        <translation>De afbeelding kan niet worden gesleept: er kon geen map voor het bestand worden gemaakt (%1). Sla haar op of kopieer haar in plaats daarvan.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;Bitmaps (*.bmp)</source>
        <translation>PNG-afbeeldingen (*.png);;Bitmaps (*.bmp)</translation>
    </message>
</context>
</TS>
