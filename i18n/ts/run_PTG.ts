<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>O controlador está desligado, ligue-o, por favor!</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Os totais serão zerados, deseja continuar?</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-REFUGO ATIVO </translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>o controlador de refugo não respondeu ao pedido de totais!</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>Fim do lote em curso: aguarde a guia de remessa do lote</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Lote terminado sem guia de remessa: prima F9 para a guardar</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>totais do lote</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>totais correntes</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>O controlador está desligado, ligue-o, por favor!</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>Fim do lote: os totais do lote não foram lidos.
A guia de remessa não foi guardada e os totais não foram zerados.
Prima F9: volta a ler os mesmos contadores (%1), guarda a guia de remessa e depois zera-os.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>Fim do lote: a guia de remessa não foi guardada.
%1
Os totais não foram zerados. Eliminada a causa, prima F9: volta a ler os mesmos contadores (%2), guarda a guia de remessa e depois zera-os.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Controlador de refugo: fim do lote não executado, prima F9 para tentar de novo</translation>
    </message>
</context>
<context>
    <name>LotPanel</name>
    <message>
        <source>Partita</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Guia n.º</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Total do lote kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Copos</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>copo n.º</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>copos defeituosos</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>Lista de códigos de barras </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Trabalho</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Programa  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Dados   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Modificar P/U  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>&amp;Imprimir   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Zerar contadores   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>&amp;Fim do lote (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>T&amp;otais</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programas</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Guias de remessa</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>Exportar por datas</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>Exportação diária</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Apagar guias de remessa</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Opções de arquivo</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Produtores</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Apagar produtores</translation>
    </message>
    <message>
        <source>&amp;Servizio</source>
        <translation>Ser&amp;viço</translation>
    </message>
    <message>
        <source>&amp;Installazione</source>
        <translation>&amp;Instalação</translation>
    </message>
    <message>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Calibradora</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>&amp;Programa</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Guardar na pen USB</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Restaurar da pen USB</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>&amp;Assistência técnica</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Calibração</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>Controlo das cé&amp;lulas de carga</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>Líquido &amp;memorizado</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Controlo dos co&amp;pos</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Osciloscópio</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>&amp;Tabela de taras</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Reiniciar controlador</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Co&amp;ntrolo remoto</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>&amp;Ligar</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>De&amp;sligar</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Mapa de erros Pellix</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Atualizar tempos de refugo</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Indiano</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>Impor&amp;tar…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Parâmetro não previsto: %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Totais por qualidade</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualidade %1</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RunLock</name>
    <message>
        <source>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</source>
        <translation>O Orv está aberto neste arquivo: feche o Orv e repita o comando.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>O ficheiro de bloqueio %1 não abre: %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Mapa de erros Pellix</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Erros do controlador de refugo</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Programa de peso = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Configuração simples/dupla</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Configuração: os dois relés de carga = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Configuração: os dois relés de descarga = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Configuração k-peso = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>Relé de descarga direito não atribuído</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>Relé de descarga esquerdo não atribuído</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Dupla: falta 1 relé ou 1 sensor de carga</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Ciclo ligado: valor de tara errado</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>Série: buffer de receção cheio</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>Série: tempo de transmissão esgotado</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>Comandos J/K errados</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Atenção! As alterações feitas na janela seguinte podem alterar o funcionamento da máquina. Deseja continuar?</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Instalação não impressa: %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Alimentação bloqueada</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Alarme de qualidade</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Pré-visualizar impressão</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualidade %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Amostradora</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>O controlador está desligado, ligue-o, por favor!</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - erro refugo </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-REFUGO ATIVO </translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Ligado    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - Em espera</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Espera encoder</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Tara inicial</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - Em produção</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - Fim do lote</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - REFUGO ATIVO </translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - espera desc.</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - DESCARGA</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - aquis. tara</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - a tarar</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - espera carga</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Carga simples</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Aquis. e acum.</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Carga dupla</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Aquis. acum. pos.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>erro de ciclo ligado do refugo</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Imprimir programa </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Programa %1 não impresso: %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>Porta COM não disponível no computador, o programa vai terminar!</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>Porta COM do refugo não disponível no computador, o programa vai terminar!</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-REFUGO inativo </translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>Não existe guia de remessa temporária!</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Deseja exportar os dados para o AS400?</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Contr. desligado</translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Definições incompletas: controlador não configurado</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>encoder no sentido horário</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>encoder no sentido anti-horário</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>cp/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Transf.  Programa Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Vista do escritório não iniciada: %1</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>TotalsPage</name>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentagem</translation>
    </message>
</context>
</TS>
