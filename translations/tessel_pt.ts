<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Controller</name>
    <message>
        <source>Opening port: %1</source>
        <translation>Abrindo a porta: %1</translation>
    </message>
    <message>
        <source>Device connected on %1</source>
        <translation>Dispositivo conectado em %1</translation>
    </message>
    <message>
        <source>Opening Comm %1</source>
        <translation>Abrindo a comunicação com %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write a file without a name</source>
        <translation>Não é possível gravar um arquivo sem nome</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; for transfers could not be created. Select a folder for transfers in the folder tree.</source>
        <translation>Não foi possível criar a pasta de transferência &quot;%1&quot;. Selecione uma pasta de transferência na árvore de pastas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created: %2.<byte value="xd"/>
Check that you may write to &quot;%3&quot;.</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;: %2.<byte value="xd"/>
Verifique se você tem permissão para gravar em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: a name cannot contain &quot;/&quot;. Choose another name.</source>
        <translation>&quot;%1&quot; não pode ser usado como nome: um nome não pode conter &quot;/&quot;. Escolha outro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name: it contains a character that names of files may not hold here. Choose another name.</source>
        <translation>&quot;%1&quot; não pode ser usado como nome: contém um caractere que não é permitido em nomes de arquivo neste local. Escolha outro nome.</translation>
    </message>
    <message>
        <source>The name cannot be used: it contains a control character. Choose another name.</source>
        <translation>Este nome não pode ser usado: contém um caractere de controle. Escolha outro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a name. Choose another name.</source>
        <translation>&quot;%1&quot; não pode ser usado como nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A folder or file named &quot;%1&quot; already exists in &quot;%2&quot;. Choose another name.</source>
        <translation>Já existe uma pasta ou um arquivo chamado &quot;%1&quot; em &quot;%2&quot;. Escolha outro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed to &quot;%2&quot;: %3.</source>
        <translation>Não foi possível renomear &quot;%1&quot; para &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists. It may have been moved or deleted outside Tessel.</source>
        <translation>&quot;%1&quot; já não existe. Pode ter sido movido ou apagado fora do Tessel.</translation>
    </message>
    <message>
        <source>Move the folder &quot;%1&quot; and everything in it to the trash?</source>
        <translation>Mover a pasta &quot;%1&quot; e todo o seu conteúdo para a lixeira?</translation>
    </message>
    <message>
        <source>Move the file &quot;%1&quot; to the trash?</source>
        <translation>Mover o arquivo &quot;%1&quot; para a lixeira?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the top of the file system and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; é a raiz do sistema de arquivos: o Tessel não a apaga.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is your home folder and is not deleted from Tessel.</source>
        <translation>&quot;%1&quot; é a sua pasta pessoal: o Tessel não a apaga.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path, so Tessel does not know which item to delete. Select it in the folder tree or the list and try again.</source>
        <translation>&quot;%1&quot; não é um caminho completo, por isso o Tessel não sabe que item apagar. Selecione o item na árvore de pastas ou na lista e tente de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash: %2.<byte value="xd"/>
Nothing was deleted. If this system has no trash for that folder, delete the item in your file manager.</source>
        <translation>Não foi possível mover &quot;%1&quot; para a lixeira: %2.<byte value="xd"/>
Nada foi apagado. Se este sistema não tiver lixeira para essa pasta, apague o item no seu gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>No file manager could be started to show &quot;%1&quot;. Open the folder in your file manager by hand.</source>
        <translation>Não foi possível iniciar um gerenciador de arquivos para mostrar &quot;%1&quot;. Abra a pasta manualmente no seu gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tessel Help</source>
        <translation>Ajuda do Tessel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Pesquisar na ajuda</translation>
    </message>
    <message>
        <source>No help page holds all of these words.</source>
        <translation>Nenhuma página da ajuda contém todas estas palavras.</translation>
    </message>
    <message>
        <source>Select the directory for Q8s, Q7s, Q7+ Paketts</source>
        <translation>Selecione a pasta para os Paketts de Q8s, Q7s e Q7+</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This help page is missing&lt;/h2&gt;&lt;p&gt;The page &quot;%1&quot; is not among the help files in &quot;%2&quot;. Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Esta página da ajuda está faltando&lt;/h2&gt;&lt;p&gt;A página &quot;%1&quot; não está entre os arquivos de ajuda em &quot;%2&quot;. Instale o Tessel de novo ou defina a variável de ambiente TESSEL_HELP_DIR com a pasta que contém os arquivos de ajuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The help files were not found&lt;/h2&gt;&lt;p&gt;Tessel looks for them in the folder &quot;help&quot; beside the program (%1). Install Tessel again, or set the environment variable TESSEL_HELP_DIR to the folder that holds the help files.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Os arquivos de ajuda não foram encontrados&lt;/h2&gt;&lt;p&gt;O Tessel procura esses arquivos na pasta &quot;help&quot;, ao lado do programa (%1). Instale o Tessel de novo ou defina a variável de ambiente TESSEL_HELP_DIR com a pasta que contém os arquivos de ajuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No help text is available for this item.</source>
        <translation>Não há texto de ajuda para este item.</translation>
    </message>
    <message>
        <source>Lists the help pages that hold all the words typed; Enter opens the first.</source>
        <translation>Lista as páginas de ajuda que contêm todas as palavras digitadas; Enter abre a primeira.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Páginas encontradas</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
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
        <translation>Na Vela-Q8s,Q7s,Q7+/Q7:<byte value="xd"/>
<byte value="xd"/>
1.  Selecione o Pakett que quer enviar.<byte value="xd"/>
2.  Pressione a tecla de função SEND.<byte value="xd"/>
3.  Escolha: VelaQ7/Q8 (Wire).<byte value="xd"/>
4.  Pressione a tecla de função OK.<byte value="xd"/>
5.  Clique em OK abaixo.</translation>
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
        <translation>Na calculadora:<byte value="xd"/>
<byte value="xd"/>
1.  Desconecte o cabo USB.<byte value="xd"/>
2.  Mantenha as teclas + e - pressionadas (3 segundos) enquanto pressiona RESET.<byte value="xd"/>
3.  Pressione 1 para carregar OS/ROM.<byte value="xd"/>
4.  Pressione 1 para USB.<byte value="xd"/>
5.  Conecte o cabo USB.<byte value="xd"/>
6.  Clique em OK abaixo.</translation>
    </message>
</context>
<context>
    <name>Kermit</name>
    <message>
        <source>Receiving %1</source>
        <translation>Recebendo %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not saved: the calculator stopped answering. Send it again.</source>
        <translation>Tempo esgotado na transferência<byte value="xd"/>
O arquivo %1 não foi salvo: a calculadora deixou de responder. Envie-o de novo.</translation>
    </message>
    <message>
        <source>Transfer timed out<byte value="xd"/>
%1 was not sent whole: the calculator stopped answering. Ask for it again on the calculator.</source>
        <translation>Tempo esgotado na transferência<byte value="xd"/>
O arquivo %1 não foi enviado por completo: a calculadora deixou de responder. Peça o arquivo de novo na calculadora.</translation>
    </message>
    <message>
        <source>%1 was refused and not saved: it is larger than %2, far more than a calculator holds.</source>
        <translation>O arquivo %1 foi recusado e não foi salvo: tem mais de %2, muito mais do que uma calculadora comporta.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
The file was not saved. Choose a folder you can write to and send it again.</source>
        <translation>%1<byte value="xd"/>
O arquivo não foi salvo. Escolha uma pasta em que você possa gravar e envie o arquivo de novo.</translation>
    </message>
    <message>
        <source>cancelled on the PC</source>
        <translation>transferência cancelada no PC</translation>
    </message>
    <message>
        <source>The calculator ended the transfer: %1</source>
        <translation>A calculadora encerrou a transferência: %1</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>install the udev rule %1 from Tessel&apos;s source folder (%2) or install Tessel&apos;s package, which brings it; then unplug the calculator and plug it in again.</source>
        <translation>instale a regra udev %1 a partir da pasta do código-fonte do Tessel (%2) ou instale o pacote do Tessel, que já traz essa regra; depois, desconecte a calculadora e conecte-a de novo.</translation>
    </message>
    <message>
        <source>the udev rule %1 is installed: unplug the calculator and plug it in again. The rule gives the calculator to the person at the computer, not to a login over the network; a calculator whose product name is not &quot;Rirar7+&quot; needs a rule of its own with its USB id.</source>
        <translation>a regra udev %1 está instalada: desconecte a calculadora e conecte-a de novo. A regra dá acesso à calculadora à pessoa que está diante do computador, não a uma sessão aberta pela rede; uma calculadora cujo nome de produto não seja &quot;Rirar7+&quot; precisa de uma regra própria, com o ID USB dela.</translation>
    </message>
    <message>
        <source>No permission to use the calculator&apos;s USB device: %1</source>
        <translation>Sem permissão para usar o dispositivo USB da calculadora: %1</translation>
    </message>
    <message>
        <source>The calculator&apos;s USB device is in use by another program: close it and try again.</source>
        <translation>O dispositivo USB da calculadora está em uso por outro programa: feche esse programa e tente de novo.</translation>
    </message>
    <message>
        <source>The USB device found is not a calculator (it has no bulk pipes).</source>
        <translation>O dispositivo USB encontrado não é uma calculadora (não tem canais bulk).</translation>
    </message>
    <message>
        <source>The USB device path %1 is too long: use a shorter TESSEL_USB_ROOT.</source>
        <translation>O caminho do dispositivo USB %1 é longo demais: use um TESSEL_USB_ROOT mais curto.</translation>
    </message>
    <message>
        <source>No permission to use the USB device %1.</source>
        <translation>Sem permissão para usar o dispositivo USB %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group owning it (often &quot;dialout&quot;) and log in again.</source>
        <translation>Sem permissão para abrir %1: adicione a sua conta ao grupo dono da porta (geralmente &quot;dialout&quot;) e entre de novo na sessão.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it and try again.</source>
        <translation>%1 está em uso por outro programa: feche esse programa e tente de novo.</translation>
    </message>
    <message>
        <source>%1 does not exist: check the cable and the port&apos;s name.</source>
        <translation>%1 não existe: verifique o cabo e o nome da porta.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 não é uma porta serial.</translation>
    </message>
    <message>
        <source>Connection Error.<byte value="xd"/>
Please check your connections.</source>
        <translation>Erro de conexão.<byte value="xd"/>
Verifique as conexões.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error(%1)</source>
        <translation>Erro (%1)</translation>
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
        <translation>%1/%2 Kbytes<byte value="xd"/>
(%3%)<byte value="xd"/>
%4 Kbytes/s</translation>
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
        <translation>%1 Kbytes<byte value="xd"/>
%2 Kbytes/s</translation>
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
        <translation>Falha inesperada numa tarefa de transferência</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Received %1, %2, into %3</source>
        <translation>Recebido: %1, %2, em %3</translation>
    </message>
    <message>
        <source>Sent %1, %2, from %3</source>
        <translation>Enviado: %1, %2, de %3</translation>
    </message>
    <message>
        <source>The old copy of %1 was moved to the trash: %2</source>
        <translation>A cópia antiga de %1 foi movida para a lixeira: %2</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced.</source>
        <translation>A cópia antiga de %1 foi substituída.</translation>
    </message>
    <message>
        <source>The old copy of %1 was replaced (it could not go to the trash: %2)</source>
        <translation>A cópia antiga de %1 foi substituída (não pôde ir para a lixeira: %2)</translation>
    </message>
    <message>
        <source>%1 was not received into %2: %3</source>
        <translation>O arquivo %1 não foi recebido em %2: %3</translation>
    </message>
    <message>
        <source>%1 was not sent from %2: %3</source>
        <translation>O arquivo %1 não foi enviado de %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vela Q8s,Q7s,Q7+Calculator Connectivity Kit</source>
        <translation>Kit de conectividade para calculadoras Vela Q8s,Q7s,Q7+</translation>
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
        <translation>A calculadora parece estar desconectada. <byte value="xd"/>
<byte value="xd"/>
Verifique se:<byte value="xd"/>
<byte value="xd"/>
   1. A calculadora está ligada,<byte value="xd"/>
<byte value="xd"/>
   2. A conexão está boa<byte value="xd"/>
        (desconecte e reconecte a calculadora),<byte value="xd"/>
<byte value="xd"/>
   3. As pilhas estão boas<byte value="xd"/>
        (veja se o indicador de aviso acendeu).</translation>
    </message>
    <message>
        <source>Connect using:</source>
        <translation>Conectar por:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Create a new folder</source>
        <translation>Criar uma nova pasta</translation>
    </message>
    <message>
        <source>View screen capture window.</source>
        <translation>Ver a janela de captura de tela.</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire) to the PC</source>
        <translation>Receber Pakett (por cabo) no PC</translation>
    </message>
    <message>
        <source>Disconnect and Exit program.</source>
        <translation>Desconectar e sair do programa.</translation>
    </message>
    <message>
        <source>Show log window</source>
        <translation>Mostrar a janela do histórico</translation>
    </message>
    <message>
        <source>Move the folder or file to the trash</source>
        <translation>Mover a pasta ou o arquivo para a lixeira</translation>
    </message>
    <message>
        <source>View the Screen Capture Window</source>
        <translation>Ver a janela Captura de tela</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Receive Pakett (By Wire)</source>
        <translation>Receber Pakett (por cabo)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Download Calculator ROM...</source>
        <translation>Carregar ROM na calculadora...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Índice e pesquisa</translation>
    </message>
    <message>
        <source>Communications Topics</source>
        <translation>Tópicos de comunicação</translation>
    </message>
    <message>
        <source>Trouble Shooting</source>
        <translation>Resolução de problemas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Tessel.</source>
        <translation>O novo idioma será usado quando o Tessel for iniciado de novo.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Error, the folder &quot;%1&quot; does not exist.</source>
        <translation>Erro: a pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tessel — Log</source>
        <translation>Tessel — Histórico</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Version %1 Build %2</source>
        <translation>Versão %1, compilação %2</translation>
    </message>
    <message>
        <source>The calculator sent its screen, which this window cannot show yet: use tessel-cli capture.</source>
        <translation>A calculadora enviou a sua tela, que esta janela ainda não consegue mostrar: use tessel-cli capture.</translation>
    </message>
    <message>
        <source>%1 The kit tries again every 5 seconds.</source>
        <translation>%1 O Tessel tenta de novo a cada 5 segundos.</translation>
    </message>
    <message>
        <source>A transfer is still running. Cancel it and close Tessel?<byte value="xd"/>
Choose No to let the transfer finish.</source>
        <translation>Ainda há uma transferência em andamento. Cancelar a transferência e fechar o Tessel?<byte value="xd"/>
Escolha Não para deixar a transferência terminar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in this folder. Replace it?</source>
        <translation>&quot;%1&quot; já existe nesta pasta. Substituir?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file: only files can be dropped here, a folder is not copied.</source>
        <translation>&quot;%1&quot; não é um arquivo: aqui só é possível soltar arquivos; pastas não são copiadas.</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>Copiado para %1</translation>
    </message>
    <message>
        <source>The file could not be copied into the folder: %1 (%2).<byte value="xd"/>
Check that the folder may be written and has room, then drop the file again.</source>
        <translation>Não foi possível copiar o arquivo para a pasta: %1 (%2).<byte value="xd"/>
Verifique se é possível gravar na pasta e se há espaço livre; depois, solte o arquivo de novo.</translation>
    </message>
    <message>
        <source>Closing: the transfer is being cancelled; the window closes when it has ended.</source>
        <translation>Fechando: a transferência está sendo cancelada; a janela fecha quando ela terminar.</translation>
    </message>
    <message>
        <source>The setting UsbId in %1 is not used: %2</source>
        <translation>A configuração UsbId em %1 não é usada: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. Check that the folder exists and may be written.</source>
        <translation>Não foi possível salvar as configurações em %1. Verifique se a pasta existe e se é possível gravar nela.</translation>
    </message>
    <message>
        <source>Q7, Q7+, Q7s and Q8s
Connectivity Kit</source>
        <translation>Q7, Q7+, Q7s e Q8s
Kit de conexão</translation>
    </message>
    <message>
        <source>Choose how the calculator is connected (%1)</source>
        <translation>Escolha como a calculadora está conectada (%1)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Looking for the calculator</source>
        <translation>Procurando a calculadora</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entradas do histórico</translation>
    </message>
    <message>
        <source>Notify When Files Arrive</source>
        <translation>Notificar quando chegarem arquivos</translation>
    </message>
    <message>
        <source>Show a desktop notification when the calculator sends a file while Tessel is in the background</source>
        <translation>Mostrar uma notificação na área de trabalho quando a calculadora enviar um arquivo com o Tessel em segundo plano</translation>
    </message>
    <message>
        <source>%1 received from the calculator</source>
        <translation>%1 recebido da calculadora</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>Q8s,Q7s,Q7+,Q7 is not ready</source>
        <translation>Q8s,Q7s,Q7+,Q7 não está pronta</translation>
    </message>
    <message>
        <source>The receive was cancelled.</source>
        <translation>O recebimento foi cancelado.</translation>
    </message>
    <message>
        <source>The calculator ended the send without any data, so there is no Pakett to save. Choose the Pakett on the calculator and send it again.</source>
        <translation>A calculadora encerrou o envio sem nenhum dado, por isso não há Pakett para salvar. Escolha o Pakett na calculadora e envie-o de novo.</translation>
    </message>
    <message>
        <source>The calculator sent more than %1, more than any calculator holds, so the receive was stopped and nothing was kept. Check that the calculator is what sends on this connection, and send the Pakett again.</source>
        <translation>A calculadora enviou mais de %1, mais do que qualquer calculadora comporta; por isso, o recebimento foi interrompido e nada foi guardado. Verifique se é mesmo a calculadora que está enviando por esta conexão e envie o Pakett de novo.</translation>
    </message>
    <message>
        <source>Send file to Q8s, Q7/Q7+ (By Wire)</source>
        <translation>Enviar arquivo para Q8s, Q7/Q7+ (por cabo)</translation>
    </message>
    <message>
        <source>%1 was not sent: the calculator did not start to take it after it was chosen. Ask for the file again on the calculator.</source>
        <translation>O arquivo %1 não foi enviado: a calculadora não começou a recebê-lo depois de ele ser escolhido. Peça o arquivo de novo na calculadora.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the calculator stopped acknowledging it. Check the cable and ask for the file again on the calculator.</source>
        <translation>O arquivo %1 não chegou por completo: a calculadora deixou de confirmar a recepção. Verifique o cabo e peça o arquivo de novo na calculadora.</translation>
    </message>
    <message>
        <source>The calculator cancelled the transfer of %1; it did not arrive whole. If that was not meant, ask for the file again on the calculator.</source>
        <translation>A calculadora cancelou a transferência de %1, que não chegou por completo. Se não era isso que você queria, peça o arquivo de novo na calculadora.</translation>
    </message>
    <message>
        <source>The transfer of %1 was stopped on the PC before it finished. Ask for the file again on the calculator.</source>
        <translation>A transferência de %1 foi interrompida no PC antes de terminar. Peça o arquivo de novo na calculadora.</translation>
    </message>
    <message>
        <source>%1 did not arrive whole: the connection failed. Check the cable and ask for the file again on the calculator.</source>
        <translation>O arquivo %1 não chegou por completo: a conexão falhou. Verifique o cabo e peça o arquivo de novo na calculadora.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). Choose a file you can read when the calculator asks again.</source>
        <translation>Não foi possível ler o arquivo %1 (%2). Quando a calculadora pedir de novo, escolha um arquivo que você possa ler.</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Unable to open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source> - WinErr=%1</source>
        <translation> - WinErr=%1</translation>
    </message>
    <message>
        <source>Cannot read from file %1</source>
        <translation>Não foi possível ler o arquivo %1</translation>
    </message>
    <message>
        <source>The image file %1 is 4 GiB or larger; the calculator cannot take it. Choose a valid ROM image.</source>
        <translation>O arquivo de imagem %1 tem 4 GiB ou mais; a calculadora não pode recebê-lo. Escolha uma imagem ROM válida.</translation>
    </message>
    <message>
        <source>The link refused the ROM image at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>A conexão recusou a imagem ROM no byte %1 de %2. A calculadora tem agora uma imagem incompleta: coloque-a de novo no modo de carregamento e carregue a imagem outra vez.</translation>
    </message>
    <message>
        <source>The link took no data for 10 seconds at byte %1 of %2. The calculator holds a partial image: put it back into its loading mode and download the image again.</source>
        <translation>A conexão não aceitou dados durante 10 segundos no byte %1 de %2. A calculadora tem agora uma imagem incompleta: coloque-a de novo no modo de carregamento e carregue a imagem outra vez.</translation>
    </message>
    <message>
        <source>The connectivity kit is unable to open communications to: %1</source>
        <translation>O Tessel não consegue abrir a comunicação com: %1</translation>
    </message>
    <message>
        <source>The picture could not be compressed.</source>
        <translation>Não foi possível compactar a imagem.</translation>
    </message>
    <message>
        <source>Cannot save the screen as %1: name a .png or .bmp file.</source>
        <translation>Não é possível salvar a tela como %1: indique um arquivo .png ou .bmp.</translation>
    </message>
    <message>
        <source>Set the Calculator</source>
        <translation>Prepare a calculadora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>(Send by wire)</source>
        <translation>(Envio por cabo)</translation>
    </message>
    <message>
        <source>Receive file from Q8s,Q7/Q7+ (By Wire)</source>
        <translation>Receber arquivo de Q8s,Q7/Q7+ (por cabo)</translation>
    </message>
    <message>
        <source>No calculator on USB: plug it in, wait until the window is ready, then receive again.</source>
        <translation>Nenhuma calculadora no USB: conecte-a, espere até a janela ficar no estado Pronto e receba de novo.</translation>
    </message>
    <message>
        <source>The Pakett was not received. Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>O Pakett não foi recebido. Inicie o envio na calculadora e escolha Receber Pakett de novo.</translation>
    </message>
    <message>
        <source>The Pakett was not received: %1 Start the send on the calculator and choose Receive Pakett again.</source>
        <translation>O Pakett não foi recebido: %1 Inicie o envio na calculadora e escolha Receber Pakett de novo.</translation>
    </message>
    <message>
        <source>The Pakett could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name in the next dialog, or Cancel there to drop the Pakett.</source>
        <translation>Não foi possível salvar o Pakett:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Na próxima caixa de diálogo, escolha outra pasta ou outro nome, ou clique em Cancelar para descartar o Pakett.</translation>
    </message>
    <message>
        <source>Pakett saved as %1</source>
        <translation>Pakett salvo como %1</translation>
    </message>
    <message>
        <source>The received Pakett was not saved.</source>
        <translation>O Pakett recebido não foi salvo.</translation>
    </message>
    <message>
        <source>Download ROM</source>
        <translation>Carregar ROM</translation>
    </message>
    <message>
        <source>ROM Files (*.bin *.BIN);;All Files (*)</source>
        <translation>Arquivos ROM (*.bin *.BIN);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erro no carregamento</translation>
    </message>
    <message>
        <source>Download of ROM file <byte value="xd"/>
%1<byte value="xd"/>
failed.</source>
        <translation>O carregamento do arquivo ROM <byte value="xd"/>
%1<byte value="xd"/>
falhou.</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>On calculator, press ON and 1 simultaneously to capture the screen. Use the copy button to copy the picture to the clipboard, then reuse it in documents or editors.<byte value="xd"/>
<byte value="xd"/>
This window opens automatically when the calculator sends a screen.</source>
        <translation>Na calculadora, pressione ON e 1 ao mesmo tempo para capturar a tela. Use o botão Copiar para copiar a imagem para a área de transferência e depois reutilizá-la em documentos ou editores.<byte value="xd"/>
<byte value="xd"/>
Esta janela abre automaticamente quando a calculadora envia uma tela.</translation>
    </message>
    <message>
        <source>Calculator Screen Image</source>
        <translation>Imagem da tela da calculadora</translation>
    </message>
    <message>
        <source>Border:   </source>
        <translation>Borda:   </translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save Screen Capture</source>
        <translation>Salvar captura de tela</translation>
    </message>
    <message>
        <source>Waiting for a screen (ON and 1 on the calculator). Close this window so the calculator can send files.</source>
        <translation>Aguardando uma tela (ON e 1 na calculadora). Feche esta janela para a calculadora poder enviar arquivos.</translation>
    </message>
    <message>
        <source>Screen received from the calculator</source>
        <translation>Tela recebida da calculadora</translation>
    </message>
    <message>
        <source>The screen receive has stopped: close and reopen this window to wait for another.</source>
        <translation>A recepção de telas parou: feche e abra de novo esta janela para esperar outra tela.</translation>
    </message>
    <message>
        <source>Screen Capture is open: the calculator can send its screen, but no files until it is closed.</source>
        <translation>A janela Captura de tela está aberta: a calculadora pode enviar a tela, mas só poderá enviar arquivos quando essa janela for fechada.</translation>
    </message>
    <message>
        <source>Screen received at %1.</source>
        <translation>Tela recebida às %1.</translation>
    </message>
    <message>
        <source>The calculator is not connected: plug it in to receive its screen.</source>
        <translation>A calculadora não está conectada: conecte-a para receber a tela dela.</translation>
    </message>
    <message>
        <source>The calculator was unplugged: close and reopen this window for more screens.</source>
        <translation>A calculadora foi desconectada: feche e abra de novo esta janela para receber mais telas.</translation>
    </message>
    <message>
        <source>%1 Close and reopen this window to try again.</source>
        <translation>%1 Feche e abra de novo esta janela para tentar outra vez.</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagem salva como %1</translation>
    </message>
    <message>
        <source>The picture could not be saved:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Choose another folder or name and save again.</source>
        <translation>Não foi possível salvar a imagem:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Escolha outra pasta ou outro nome e salve de novo.</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmar Salvar como</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 já existe.<byte value="xd"/>
Deseja substituí-lo?</translation>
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
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>How large the picture is shown, copied, saved and dragged into other programs: 1× is one dot for each pixel of the calculator, Fit as large as fits on this screen.</source>
        <translation>O tamanho com que a imagem é mostrada, copiada, salva e arrastada para outros programas: 1× é um ponto para cada pixel da calculadora, Ajustar o maior que cabe nesta tela.</translation>
    </message>
    <message>
        <source>The picture cannot be dragged: no folder for its file could be made (%1). Save it or copy it instead.</source>
        <translation>Não é possível arrastar a imagem: não foi possível criar uma pasta para o arquivo dela (%1). Salve-a ou copie-a.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;Bitmaps (*.bmp)</source>
        <translation>Imagens PNG (*.png);;Imagens bitmap (*.bmp)</translation>
    </message>
</context>
</TS>
