<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation>Apertura della porta: %1</translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation>Dispositivo collegato su %1</translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation>Apertura della comunicazione su %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation>Impossibile scrivere un file senza nome</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>&amp;Apri nel gestore di file</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation>Non è stato possibile creare la cartella di trasferimento &quot;%1&quot;. Seleziona una cartella di trasferimento nell&apos;albero delle cartelle.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation>Non è stato possibile creare la cartella &quot;%1&quot;: %2.<byte value="xd"/>
Controlla di avere il permesso di scrivere in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation>&quot;%1&quot; non può essere usato come nome: un nome non può contenere &quot;/&quot;. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation>&quot;%1&quot; non può essere usato come nome: contiene un carattere che qui non è ammesso nei nomi di file. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation>Il nome non può essere usato: contiene un carattere di controllo. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation>&quot;%1&quot; non può essere usato come nome. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation>In &quot;%2&quot; esiste già una cartella o un file di nome &quot;%1&quot;. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation>Non è stato possibile rinominare &quot;%1&quot; in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation>&quot;%1&quot; non esiste più. Potrebbe essere stato spostato o eliminato al di fuori di Tessel.</translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation>Spostare nel cestino la cartella &quot;%1&quot; e tutto il suo contenuto?</translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation>Spostare nel cestino il file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; è la radice del file system: Tessel non la elimina.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; è la tua cartella home: Tessel non la elimina.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation>&quot;%1&quot; non è un percorso completo, quindi Tessel non sa quale elemento eliminare. Selezionalo nell&apos;albero delle cartelle o nell&apos;elenco e riprova.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation>Non è stato possibile spostare &quot;%1&quot; nel cestino: %2.<byte value="xd"/>
Non è stato eliminato nulla. Se questo sistema non ha un cestino per quella cartella, elimina l&apos;elemento con il tuo gestore di file.</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation>Non è stato possibile avviare un gestore di file per mostrare &quot;%1&quot;. Apri la cartella a mano nel tuo gestore di file.</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation>Guida di Tessel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Cerca nella guida</translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation>Nessuna pagina della guida contiene tutte queste parole.</translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation>Seleziona la cartella per i Pakett di Q8s, Q7s, Q7+</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Questa pagina della guida manca&lt;/h2&gt;&lt;p&gt;La pagina &quot;%1&quot; non è tra i file della guida in &quot;%2&quot;. Installa di nuovo Tessel, oppure imposta la variabile d&apos;ambiente TESSEL_HELP_DIR sulla cartella che contiene i file della guida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;I file della guida non sono stati trovati&lt;/h2&gt;&lt;p&gt;Tessel li cerca nella cartella &quot;help&quot; accanto al programma (%1). Installa di nuovo Tessel, oppure imposta la variabile d&apos;ambiente TESSEL_HELP_DIR sulla cartella che contiene i file della guida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation>Per questo elemento non è disponibile alcun testo di aiuto.</translation>
    </message>
    <message>
        <source>Lists the help pages that hold all the words typed; Enter opens the first.</source>
        <translation>Elenca le pagine della guida che contengono tutte le parole digitate; Invio apre la prima.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pagine trovate</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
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
        <translation>Sulla calcolatrice Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Seleziona il Pakett da inviare.<byte value="xd"/>
2.  Premi il tasto funzione SEND.<byte value="xd"/>
3.  Scegli: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Premi il tasto funzione OK.<byte value="xd"/>
5.  Fai clic su OK qui sotto.</translation>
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
        <translation>Sulla calcolatrice:<byte value="xd"/>
<byte value="xd"/>
1.  Scollega il cavo USB.<byte value="xd"/>
2.  Tieni premuti + e - (3 secondi) mentre premi RESET.<byte value="xd"/>
3.  Premi 1 per caricare OS/ROM.<byte value="xd"/>
4.  Premi 1 per USB.<byte value="xd"/>
5.  Collega il cavo USB.<byte value="xd"/>
6.  Fai clic su OK qui sotto.</translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation>Ricezione di %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Invio di %1</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation>Tempo scaduto per il trasferimento<byte value="xd"/>
%1 non è stato salvato: la calcolatrice ha smesso di rispondere. Invialo di nuovo.</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation>Tempo scaduto per il trasferimento<byte value="xd"/>
%1 non è stato inviato per intero: la calcolatrice ha smesso di rispondere. Richiedilo di nuovo dalla calcolatrice.</translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation>%1 è stato rifiutato e non è stato salvato: è più grande di %2, molto più di quanto possa contenere una calcolatrice.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation>%1<byte value="xd"/>
Il file non è stato salvato. Scegli una cartella in cui puoi scrivere e invialo di nuovo.</translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation>annullato sul PC</translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation>La calcolatrice ha interrotto il trasferimento: %1</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation>installa la regola udev %1 dalla cartella dei sorgenti di Tessel (%2) oppure installa il pacchetto di installazione di Tessel, che la contiene; poi scollega la calcolatrice e ricollegala.</translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation>la regola udev %1 è installata: scollega la calcolatrice e ricollegala. La regola dà la calcolatrice a chi siede davanti al computer, non a una sessione aperta tramite la rete; una calcolatrice il cui nome di prodotto non è &quot;Rirar7+&quot; richiede una regola apposita con il suo ID USB.</translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation>Non hai il permesso di usare il dispositivo USB della calcolatrice: %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation>Il dispositivo USB della calcolatrice è usato da un altro programma: chiudi quel programma e riprova.</translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation>Il dispositivo USB trovato non è una calcolatrice (non ha canali di tipo bulk).</translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation>Il percorso del dispositivo USB %1 è troppo lungo: usa un TESSEL_USB_ROOT più corto.</translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation>Non hai il permesso di usare il dispositivo USB %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation>Non hai il permesso di aprire %1: aggiungi il tuo utente al gruppo a cui appartiene (spesso &quot;dialout&quot;), poi esci dalla sessione e accedi di nuovo.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation>%1 è usato da un altro programma: chiudi quel programma e riprova.</translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation>%1 non esiste: controlla il cavo e il nome della porta.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 non è una porta seriale.</translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation>Errore di connessione.<byte value="xd"/>
Controlla i collegamenti.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation>Errore (%1)</translation>
    </message>
    <message>
        <source>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</source>
        <translation>%1/%2 byte<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 byte/s</translation>
    </message>
    <message>
        <source>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</source>
        <translation>%1/%2 Kbyte<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbyte/s</translation>
    </message>
    <message>
        <source>%1 bytes<byte value="xd"/>
%2 bytes/s</source>
        <translation>%1 byte<byte value="xd"/>
%2 byte/s</translation>
    </message>
    <message>
        <source>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</source>
        <translation>%1 Kbyte<byte value="xd"/>
%2 Kbyte/s</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>Unexpected failure in a transfer thread</source>
        <translation>Errore imprevisto in un thread di trasferimento</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation>Ricevuto %1, %2, in %3</translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation>Inviato %1, %2, da %3</translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation>La copia precedente di %1 è stata spostata nel cestino: %2</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation>La copia precedente di %1 è stata sostituita.</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation>La copia precedente di %1 è stata sostituita (non è stato possibile spostarla nel cestino: %2)</translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation>%1 non è stato ricevuto in %2: %3</translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation>%1 non è stato inviato da %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation>Kit di connettività per calcolatrici Vela Q8s,Q7s,Q7+</translation>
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
        <translation>La calcolatrice sembra scollegata. <byte value="xd"/>
<byte value="xd"/>
Verifica che:<byte value="xd"/>
<byte value="xd"/>
   1. la calcolatrice sia accesa,<byte value="xd"/>
<byte value="xd"/>
   2. il collegamento funzioni<byte value="xd"/>
        (scollega e ricollega la calcolatrice),<byte value="xd"/>
<byte value="xd"/>
   3. le batterie siano cariche<byte value="xd"/>
        (controlla se l&apos;indicatore di avviso è acceso).</translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation>Connetti tramite:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Crea una nuova cartella</translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation>Mostra la finestra Cattura schermata.</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation>Ricevi un Pakett (via cavo) sul PC</translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation>Disconnetti ed esci dal programma.</translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation>Mostra la finestra del registro</translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation>Sposta la cartella o il file nel cestino</translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation>Mostra la finestra Cattura schermata</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Rino&amp;mina</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>&amp;Cattura schermata</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation>Ricevi &amp;Pakett (via cavo)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation>&amp;Carica ROM nella calcolatrice…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>&amp;Sommario e indice</translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation>&amp;Argomenti sulla comunicazione</translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation>&amp;Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Tessel.</source>
        <translation>La nuova lingua sarà usata dal prossimo avvio di Tessel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Informazioni su Tessel</translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation>Errore: la cartella &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation>Tessel — Registro</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Svuota registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>Versione %1 build %2</translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation>La calcolatrice ha inviato il suo schermo, ma questa finestra non può ancora mostrarlo: usa tessel-cli capture.</translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation>%1 Tessel riprova ogni 5 secondi.</translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation>È ancora in corso un trasferimento. Annullarlo e chiudere Tessel?<byte value="xd"/>
Scegli No per lasciar terminare il trasferimento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation>&quot;%1&quot; esiste già in questa cartella. Sostituirlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation>&quot;%1&quot; non è un file: qui si possono trascinare solo file, le cartelle non vengono copiate.</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copiato in %1</translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation>Non è stato possibile copiare il file nella cartella: %1 (%2).<byte value="xd"/>
Controlla di poter scrivere nella cartella e che ci sia spazio sufficiente, poi trascina di nuovo il file.</translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation>Chiusura: il trasferimento viene annullato; la finestra si chiuderà quando sarà terminato.</translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation>L&apos;impostazione UsbId in %1 non viene usata: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1. Controlla che la cartella esista e che tu possa scriverci.</translation>
    </message>
    <message>
        <source>Q7, Q7+, Q7s and Q8s
Connectivity Kit</source>
        <translation>Q7, Q7+, Q7s e Q8s
Kit di connessione</translation>
    </message>
    <message>
        <source>Choose how the calculator is connected (%1)</source>
        <translation>Scegli come è collegata la calcolatrice (%1)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Looking for the calculator</source>
        <translation>Ricerca della calcolatrice</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Voci del registro</translation>
    </message>
    <message>
        <source>Notify When Files Arrive</source>
        <translation>Notifica l'arrivo di file</translation>
    </message>
    <message>
        <source>Show a desktop notification when the calculator sends a file while Tessel is in the background</source>
        <translation>Mostra una notifica sul desktop quando la calcolatrice invia un file mentre Tessel è in secondo piano</translation>
    </message>
    <message>
        <source>%1 received from the calculator</source>
        <translation>%1 ricevuto dalla calcolatrice</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Salvato in %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation>Copia di %1 in corso</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Invio di %1</translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation>La calcolatrice Q8s,Q7s,Q7+,Q7 non è pronta</translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation>La ricezione è stata annullata.</translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation>La calcolatrice ha concluso l&apos;invio senza inviare dati, quindi non c&apos;è alcun Pakett da salvare. Scegli il Pakett sulla calcolatrice e invialo di nuovo.</translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation>La calcolatrice ha inviato più di %1, più di quanto possa contenere qualsiasi calcolatrice, quindi la ricezione è stata interrotta e non è stato conservato nulla. Controlla che sia davvero la calcolatrice a inviare su questa connessione e invia di nuovo il Pakett.</translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation>Invia file a Q8s, Q7/Q7+ (via cavo)</translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation>%1 non è stato inviato: dopo la scelta del file la calcolatrice non ha iniziato a riceverlo. Richiedi di nuovo il file dalla calcolatrice.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 non è arrivato per intero: la calcolatrice ha smesso di confermarne la ricezione. Controlla il cavo e richiedi di nuovo il file dalla calcolatrice.</translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation>La calcolatrice ha annullato il trasferimento di %1, che non è arrivato per intero. Se non era voluto, richiedi di nuovo il file dalla calcolatrice.</translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation>Il trasferimento di %1 è stato interrotto sul PC prima della fine. Richiedi di nuovo il file dalla calcolatrice.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 non è arrivato per intero: la connessione si è interrotta. Controlla il cavo e richiedi di nuovo il file dalla calcolatrice.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation>Non è stato possibile leggere %1 (%2). Quando la calcolatrice farà di nuovo la richiesta, scegli un file che puoi leggere.</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation> - WinErr=%1</translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation>Impossibile leggere dal file %1</translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation>Il file immagine %1 è di 4 GiB o più: la calcolatrice non può riceverlo. Scegli un&apos;immagine ROM valida.</translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>Il collegamento ha rifiutato l&apos;immagine ROM al byte %1 di %2. La calcolatrice contiene un&apos;immagine incompleta: rimettila in modalità di caricamento e carica di nuovo l&apos;immagine.</translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>Il collegamento non ha accettato dati per 10 secondi al byte %1 di %2. La calcolatrice contiene un&apos;immagine incompleta: rimettila in modalità di caricamento e carica di nuovo l&apos;immagine.</translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation>Il kit di connettività non riesce ad aprire la comunicazione con: %1</translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation>Non è stato possibile comprimere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation>Impossibile salvare lo schermo come %1: indica un file .png o .bmp.</translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation>Prepara la calcolatrice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation>(Invio via cavo)</translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation>Ricevi file da Q8s,Q7/Q7+ (via cavo)</translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation>Nessuna calcolatrice su USB: collegala, attendi che la finestra sia pronta, poi ripeti la ricezione.</translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Il Pakett non è stato ricevuto. Avvia l&apos;invio sulla calcolatrice e scegli di nuovo Ricevi Pakett.</translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Il Pakett non è stato ricevuto: %1 Avvia l&apos;invio sulla calcolatrice e scegli di nuovo Ricevi Pakett.</translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation>Non è stato possibile salvare il Pakett:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Scegli un&apos;altra cartella o un altro nome nella prossima finestra di dialogo, oppure fai clic su Annulla per scartare il Pakett.</translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation>Pakett salvato come %1</translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation>Il Pakett ricevuto non è stato salvato.</translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation>Carica ROM</translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation>File ROM (*.bin *.BIN);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation>Il caricamento del file ROM <byte value="xd"/>
%1<byte value="xd"/>
non è riuscito.</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Cattura schermata</translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation>Sulla calcolatrice, premi insieme ON e 1 per catturare lo schermo. Usa il pulsante Copia per copiare l&apos;immagine negli appunti e riutilizzarla in documenti o editor.<byte value="xd"/>
<byte value="xd"/>
Questa finestra si apre da sola quando la calcolatrice invia una schermata.</translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation>Immagine dello schermo della calcolatrice</translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation>Bordo:   </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation>Salva schermata</translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation>In attesa di una schermata (ON e 1 sulla calcolatrice). Chiudi questa finestra per permettere alla calcolatrice di inviare file.</translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation>Schermata ricevuta dalla calcolatrice</translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation>La ricezione delle schermate si è interrotta: chiudi e riapri questa finestra per attenderne un&apos;altra.</translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation>La finestra Cattura schermata è aperta: la calcolatrice può inviare il suo schermo, ma non file finché non la chiudi.</translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation>Schermata ricevuta alle %1.</translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation>La calcolatrice non è collegata: collegala per riceverne lo schermo.</translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation>La calcolatrice è stata scollegata: chiudi e riapri questa finestra per ricevere altre schermate.</translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation>%1 Chiudi e riapri questa finestra per riprovare.</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Immagine salvata come %1</translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation>Non è stato possibile salvare l&apos;immagine:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Scegli un&apos;altra cartella o un altro nome e salva di nuovo.</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Conferma salvataggio</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 esiste già.<byte value="xd"/>
Vuoi sostituirlo?</translation>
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
        <translation>Adatta</translation>
    </message>
    <message>
        <source>How large the picture is shown, copied, saved and dragged into other programs: 1× is one dot for each pixel of the calculator, Fit as large as fits on this screen.</source>
        <translation>Quanto grande l'immagine viene mostrata, copiata, salvata e trascinata in altri programmi: 1× è un punto per ogni pixel della calcolatrice, Adatta la più grande che sta in questo schermo.</translation>
    </message>
    <message>
        <source>The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy it instead.</source>
        <translation>Non è possibile trascinare l'immagine: non è stato possibile creare una cartella per il suo file (%1). Salvala o copiala invece.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;Bitmaps (*.bmp)</source>
        <translation>Immagini PNG (*.png);;Bitmap (*.bmp)</translation>
    </message>
</context>
</TS>
