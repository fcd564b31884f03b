<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation>Ouverture du port&#xa0;: %1</translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation>Appareil connecté sur %1</translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation>Ouverture de la connexion %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation>Impossible d&apos;écrire un fichier sans nom</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation>Le dossier de transfert «&#xa0;%1&#xa0;» n&apos;a pas pu être créé. Sélectionnez un dossier de transfert dans l&apos;arborescence des dossiers.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé&#xa0;: %2.<byte value="xd"/>
Vérifiez que vous avez le droit d&apos;écrire dans «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom&#xa0;: un nom ne peut pas contenir «&#xa0;/&#xa0;». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom&#xa0;: il contient un caractère interdit ici dans les noms de fichiers. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation>Ce nom ne peut pas servir&#xa0;: il contient un caractère de contrôle. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation>Un dossier ou un fichier nommé «&#xa0;%1&#xa0;» existe déjà dans «&#xa0;%2&#xa0;». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être renommé en «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe plus. Il a peut-être été déplacé ou supprimé en dehors de Tessel.</translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation>Déplacer le dossier «&#xa0;%1&#xa0;» et tout son contenu dans la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation>Déplacer le fichier «&#xa0;%1&#xa0;» dans la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation>«&#xa0;%1&#xa0;» est la racine du système de fichiers&#xa0;: Tessel ne la supprime pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation>«&#xa0;%1&#xa0;» est votre dossier personnel&#xa0;: Tessel ne le supprime pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un chemin complet&#xa0;: Tessel ne sait donc pas quel élément supprimer. Sélectionnez-le dans l&apos;arborescence des dossiers ou dans la liste, puis réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être déplacé dans la corbeille&#xa0;: %2.<byte value="xd"/>
Rien n&apos;a été supprimé. Si ce système n&apos;a pas de corbeille pour ce dossier, supprimez l&apos;élément avec votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé pour afficher «&#xa0;%1&#xa0;». Ouvrez vous-même le dossier dans votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation>Aide de Tessel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation>Aucune page d&apos;aide ne contient tous ces mots.</translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation>Sélectionnez le dossier des Paketts pour Q8s, Q7s, Q7+</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Cette page d&apos;aide est introuvable&lt;/h2&gt;&lt;p&gt;La page «&#xa0;%1&#xa0;» ne figure pas parmi les fichiers d&apos;aide de «&#xa0;%2&#xa0;». Réinstallez Tessel, ou indiquez dans la variable d&apos;environnement TESSEL_HELP_DIR le dossier qui contient les fichiers d&apos;aide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Les fichiers d&apos;aide sont introuvables&lt;/h2&gt;&lt;p&gt;Tessel les cherche dans le dossier «&#xa0;help&#xa0;» à côté du programme (%1). Réinstallez Tessel, ou indiquez dans la variable d&apos;environnement TESSEL_HELP_DIR le dossier qui contient les fichiers d&apos;aide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation>Aucune aide n&apos;est disponible pour cet élément.</translation>
    </message>
    <message>
        <source>Lists the help pages that hold all the words typed; Enter opens the first.</source>
        <translation>Liste les pages d&apos;aide qui contiennent tous les mots saisis&#xa0;; Entrée ouvre la première.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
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
        <translation>Sur la Vela-Q8s,Q7s,Q7+/Q7&#xa0;:<byte value="xd"/>
<byte value="xd"/>
1.  Sélectionnez le Pakett à envoyer.<byte value="xd"/>
2.  Appuyez sur la touche SEND.<byte value="xd"/>
3.  Choisissez&#xa0;: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Appuyez sur la touche OK.<byte value="xd"/>
5.  Cliquez sur OK ci-dessous.</translation>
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
        <translation>Sur la calculatrice&#xa0;:<byte value="xd"/>
<byte value="xd"/>
1.  Débranchez le câble USB.<byte value="xd"/>
2.  Maintenez + et - (3 s) en appuyant sur RESET.<byte value="xd"/>
3.  Appuyez sur 1 (charger OS/ROM).<byte value="xd"/>
4.  Appuyez sur 1 pour USB.<byte value="xd"/>
5.  Branchez le câble USB.<byte value="xd"/>
6.  Cliquez sur OK ci-dessous.</translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation>Réception de %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation>Délai de transfert dépassé<byte value="xd"/>
%1 n&apos;a pas été enregistré&#xa0;: la calculatrice ne répond plus. Envoyez-le de nouveau.</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation>Délai de transfert dépassé<byte value="xd"/>
%1 n&apos;a pas été envoyé en entier&#xa0;: la calculatrice ne répond plus. Demandez-le de nouveau sur la calculatrice.</translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation>%1 a été refusé et n&apos;a pas été enregistré&#xa0;: il dépasse %2, bien plus que ce que peut contenir une calculatrice.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation>%1<byte value="xd"/>
Le fichier n&apos;a pas été enregistré. Choisissez un dossier dans lequel vous pouvez écrire, puis envoyez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation>annulé sur le PC</translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation>La calculatrice a mis fin au transfert&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation>installez la règle udev %1 depuis le dossier des sources de Tessel (%2) ou installez le paquet de Tessel, qui la fournit&#xa0;; puis débranchez la calculatrice et rebranchez-la.</translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation>la règle udev %1 est installée&#xa0;: débranchez la calculatrice et rebranchez-la. La règle donne accès à la calculatrice à la personne assise devant l&apos;ordinateur, pas à une session ouverte par le réseau&#xa0;; une calculatrice dont le nom de produit n&apos;est pas «&#xa0;Rirar7+&#xa0;» a besoin de sa propre règle, avec son identifiant USB.</translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser le périphérique USB de la calculatrice&#xa0;: %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation>Le périphérique USB de la calculatrice est utilisé par un autre programme&#xa0;: fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation>Le périphérique USB trouvé n&apos;est pas une calculatrice (il n&apos;a pas de canaux bulk).</translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation>Le chemin du périphérique USB %1 est trop long&#xa0;: utilisez un TESSEL_USB_ROOT plus court.</translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;utiliser le périphérique USB %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;ouvrir %1&#xa0;: ajoutez votre utilisateur au groupe propriétaire du port (souvent «&#xa0;dialout&#xa0;»), puis rouvrez votre session.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation>%1 est utilisé par un autre programme&#xa0;: fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation>%1 n&apos;existe pas&#xa0;: vérifiez le câble et le nom du port.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 n&apos;est pas un port série.</translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation>Erreur de connexion.<byte value="xd"/>
Vérifiez vos branchements.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation>Erreur (%1)</translation>
    </message>
    <message>
        <source>%1/%2 bytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 bytes/s</source>
        <translation>%1/%2 octets<byte value="xd"/>
(%3&#xa0;%)<byte value="xd"/>
%4 octets/s</translation>
    </message>
    <message>
        <source>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</source>
        <translation>%1/%2 Ko<byte value="xd"/>
(%3&#xa0;%)<byte value="xd"/>
%4 Ko/s</translation>
    </message>
    <message>
        <source>%1 bytes<byte value="xd"/>
%2 bytes/s</source>
        <translation>%1 octets<byte value="xd"/>
%2 octets/s</translation>
    </message>
    <message>
        <source>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</source>
        <translation>%1 Ko<byte value="xd"/>
%2 Ko/s</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>Unexpected failure in a transfer thread</source>
        <translation>Erreur inattendue pendant un transfert</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation>%1 reçu (%2) dans %3</translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation>%1 envoyé (%2) depuis %3</translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation>L&apos;ancienne copie de %1 a été déplacée dans la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation>L&apos;ancienne copie de %1 a été remplacée.</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation>L&apos;ancienne copie de %1 a été remplacée (elle n&apos;a pas pu être déplacée dans la corbeille&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation>%1 n&apos;a pas été reçu dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation>%1 n&apos;a pas été envoyé depuis %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation>Kit de connexion pour calculatrices Vela Q8s,Q7s,Q7+</translation>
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
        <translation>La calculatrice semble déconnectée. <byte value="xd"/>
<byte value="xd"/>
Vérifiez que&#xa0;:<byte value="xd"/>
<byte value="xd"/>
   1. la calculatrice est allumée,<byte value="xd"/>
<byte value="xd"/>
   2. la connexion est bonne<byte value="xd"/>
        (débranchez et rebranchez la calculatrice),<byte value="xd"/>
<byte value="xd"/>
   3. les piles sont en bon état<byte value="xd"/>
        (le voyant d&apos;avertissement ne doit pas être allumé).</translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation>Se connecter via&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation>Afficher la fenêtre de capture d&apos;écran.</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation>Recevoir un Pakett (par câble) sur le PC</translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation>Se déconnecter et quitter le programme.</translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation>Afficher la fenêtre du journal</translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation>Déplacer le dossier ou le fichier dans la corbeille</translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation>Afficher la fenêtre Capture d&apos;écran</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mmer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation>Recevoir un Pakett (par câble)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation>Charger la ROM dans la calculatrice…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Sommaire et index</translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation>Rubriques de communication</translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation>Erreur&#xa0;: le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation>Tessel — Journal</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>Version %1, compilation %2</translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation>Écran reçu, mais cette fenêtre ne peut pas encore l&apos;afficher&#xa0;: utilisez tessel-cli capture.</translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation>%1 Le kit réessaie toutes les 5 secondes.</translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation>Un transfert est encore en cours. L&apos;annuler et fermer Tessel&#xa0;?<byte value="xd"/>
Choisissez Non pour laisser le transfert se terminer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà dans ce dossier. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier&#xa0;: seuls des fichiers peuvent être déposés ici, un dossier n&apos;est pas copié.</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copié dans %1</translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation>Le fichier n&apos;a pas pu être copié dans le dossier&#xa0;: %1 (%2).<byte value="xd"/>
Vérifiez que vous pouvez écrire dans le dossier et qu&apos;il y reste de la place, puis déposez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation>Fermeture&#xa0;: le transfert est en cours d&apos;annulation&#xa0;; la fenêtre se fermera ensuite.</translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation>Le réglage UsbId de %1 n&apos;est pas utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1. Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Tessel.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Tessel.</translation>
    </message>
    <message>
        <source>Q7, Q7+, Q7s and Q8s
Connectivity Kit</source>
        <translation>Q7, Q7+, Q7s et Q8s
Kit de connexion</translation>
    </message>
    <message>
        <source>Choose how the calculator is connected (%1)</source>
        <translation>Choisissez comment la calculatrice est connectée (%1)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Looking for the calculator</source>
        <translation>Recherche de la calculatrice</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entrées du journal</translation>
    </message>
    <message>
        <source>Notify When Files Arrive</source>
        <translation>Notifier l'arrivée de fichiers</translation>
    </message>
    <message>
        <source>Show a desktop notification when the calculator sends a file while Tessel is in the background</source>
        <translation>Afficher une notification sur le bureau quand la calculatrice envoie un fichier alors que Tessel est en arrière-plan</translation>
    </message>
    <message>
        <source>%1 received from the calculator</source>
        <translation>%1 reçu de la calculatrice</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation>La calculatrice Q8s,Q7s,Q7+,Q7 n&apos;est pas prête</translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation>La réception a été annulée.</translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation>La calculatrice a terminé l&apos;envoi sans aucune donnée&#xa0;: il n&apos;y a donc aucun Pakett à enregistrer. Choisissez le Pakett sur la calculatrice et envoyez-le de nouveau.</translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation>La calculatrice a envoyé plus de %1, plus que ce que peut contenir une calculatrice&#xa0;: la réception a été arrêtée et rien n&apos;a été conservé. Vérifiez que c&apos;est bien la calculatrice qui envoie sur cette connexion, puis envoyez de nouveau le Pakett.</translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation>Envoyer un fichier à la Q8s, Q7/Q7+ (par câble)</translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation>%1 n&apos;a pas été envoyé&#xa0;: la calculatrice n&apos;a pas commencé à le recevoir une fois le fichier choisi. Demandez de nouveau le fichier sur la calculatrice.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 n&apos;est pas arrivé en entier&#xa0;: la calculatrice a cessé d&apos;en accuser réception. Vérifiez le câble et demandez de nouveau le fichier sur la calculatrice.</translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation>La calculatrice a annulé le transfert de %1&#xa0;; le fichier n&apos;est pas arrivé en entier. Si ce n&apos;était pas voulu, demandez de nouveau le fichier sur la calculatrice.</translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation>Le transfert de %1 a été arrêté sur le PC avant la fin. Demandez de nouveau le fichier sur la calculatrice.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation>%1 n&apos;est pas arrivé en entier&#xa0;: la connexion a été interrompue. Vérifiez le câble et demandez de nouveau le fichier sur la calculatrice.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation>%1 n&apos;a pas pu être lu (%2). Choisissez un fichier lisible quand la calculatrice redemandera un fichier.</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation> - erreur système %1</translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation>Le fichier image %1 fait 4 Gio ou plus&#xa0;; la calculatrice ne peut pas le recevoir. Choisissez une image ROM valide.</translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>La liaison a refusé l&apos;image ROM à l&apos;octet %1 sur %2. La calculatrice contient une image incomplète&#xa0;: remettez-la en mode de chargement et chargez de nouveau l&apos;image.</translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>La liaison n&apos;a accepté aucune donnée pendant 10 secondes à l&apos;octet %1 sur %2. La calculatrice contient une image incomplète&#xa0;: remettez-la en mode de chargement et chargez de nouveau l&apos;image.</translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation>Le kit de connexion ne peut pas ouvrir la communication avec %1</translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation>L&apos;image n&apos;a pas pu être compressée.</translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation>Impossible d&apos;enregistrer l&apos;écran sous %1&#xa0;: indiquez un nom de fichier .png ou .bmp.</translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation>Préparer la calculatrice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation>(Envoi par câble)</translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation>Recevoir un fichier de la Q8s,Q7/Q7+ (par câble)</translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation>Aucune calculatrice en USB&#xa0;: branchez-la, attendez que la fenêtre soit prête, puis recommencez.</translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Le Pakett n&apos;a pas été reçu. Lancez l&apos;envoi sur la calculatrice et choisissez de nouveau Recevoir un Pakett.</translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>Le Pakett n&apos;a pas été reçu&#xa0;: %1 Lancez l&apos;envoi sur la calculatrice et choisissez de nouveau Recevoir un Pakett.</translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation>Le Pakett n&apos;a pas pu être enregistré&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choisissez un autre dossier ou un autre nom dans la boîte de dialogue suivante, ou cliquez sur Annuler pour abandonner le Pakett.</translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation>Pakett enregistré sous %1</translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation>Le Pakett reçu n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation>Charger la ROM</translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation>Fichiers ROM (*.bin *.BIN);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation>Le chargement du fichier ROM <byte value="xd"/>
%1<byte value="xd"/>
a échoué.</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation>Sur la calculatrice, appuyez simultanément sur ON et 1 pour capturer l&apos;écran. Le bouton Copier place l&apos;image dans le presse-papiers, pour la réutiliser dans des documents ou des éditeurs.<byte value="xd"/>
<byte value="xd"/>
Cette fenêtre s&apos;ouvre d&apos;elle-même quand la calculatrice envoie un écran.</translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation>Image de l&apos;écran de la calculatrice</translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation>Marge&#xa0;:   </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation>Enregistrer la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation>En attente d&apos;un écran (ON et 1 sur la calculatrice). Fermez cette fenêtre pour que la calculatrice puisse envoyer des fichiers.</translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation>Écran reçu de la calculatrice</translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation>La réception d&apos;écrans s&apos;est arrêtée&#xa0;: fermez puis rouvrez cette fenêtre pour en attendre un autre.</translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation>Capture d&apos;écran ouverte&#xa0;: la calculatrice peut envoyer son écran, mais pas de fichiers.</translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation>Écran reçu à %1.</translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation>La calculatrice n&apos;est pas connectée&#xa0;: branchez-la pour recevoir son écran.</translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation>La calculatrice a été débranchée&#xa0;: fermez puis rouvrez cette fenêtre pour d&apos;autres écrans.</translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation>%1 Fermez puis rouvrez cette fenêtre pour réessayer.</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Image enregistrée sous %1</translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choisissez un autre dossier ou un autre nom, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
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
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>How large the picture is shown, copied, saved and dragged into other programs: 1× is one dot for each pixel of the calculator, Fit as large as fits on this screen.</source>
        <translation>Taille de l'image affichée, copiée, enregistrée et glissée dans d'autres programmes : 1× donne un point par pixel de la calculatrice, Ajuster la plus grande taille que permet cet écran.</translation>
    </message>
    <message>
        <source>The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy it instead.</source>
        <translation>L'image ne peut pas être glissée : aucun dossier n'a pu être créé pour son fichier (%1). Enregistrez-la ou copiez-la plutôt.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;Bitmaps (*.bmp)</source>
        <translation>Images PNG (*.png);;Images bitmap (*.bmp)</translation>
    </message>
</context>
</TS>
