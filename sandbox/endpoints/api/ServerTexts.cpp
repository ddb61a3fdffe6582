/*
 * Holds a fixed table of English wordings with their translations and answers lookups in it by
 * exact English text and language code. A lookup finds the row by its English wording and the
 * column by the place of the language code in a separate list, so the table's columns and that
 * list must keep the same order. The table and the list are constant and nothing here writes to
 * them after start-up. Whatever is not found, be it text, language or a single cell, ends in the
 * English wording being handed back, so a caller gets no error from a missing translation.
 */
#include "sandbox/endpoints/api/ServerTexts.h"

#include <QHash>

namespace sandbox {
namespace {

// Each row: the English text, then de, es, hi, it, ja, ko, ms, pt, th, vi, zh, zh-Hant-TW.
constexpr int kServerTextLanguages = 12;
// One text in all its languages. The English wording doubles as the key, and the translations
// carry no language tag of their own: a cell's meaning is its position alone. Both members point
// at string literals, which last for the whole program, so rows own nothing and need no clean-up.
struct ServerTextRow {
    // Keep this wording in plain ASCII. The lookup reads it as Latin-1, one character per byte, so
    // an accented letter stored as two UTF-8 bytes would become two characters and the row would
    // not be found.
    const char* english;
    // Cells left off the end of a row are filled with null pointers by the language's rules, while
    // one cell too many does not compile. A short row therefore builds without complaint, and the
    // null check in has() is what keeps it from being read.
    const char* translations[kServerTextLanguages];
};

// The order of the rows matters only to texts(); the order of the cells within a row is what
// decides the language. Adjacent literals without a comma are joined into one cell, as in the
// German text of the first deposit coupon. A comma lost by accident does the same: the later cells
// move one place left, their languages show a neighbour's text, and the last cell becomes null.
// The \\n inside some texts is a backslash and the letter n, two characters, and the caller's
// English must hold the same pair to match.
const ServerTextRow kServerTextRows[] = {
    {"Deposit",
     {"Einzahlen", "Depositar", "जमा करें", "Deposita", "入金", "입금", "Deposit", "Depositar", "ฝากเงิน", "Nạp tiền", "入金",
      "入金"}},
    {"Withdraw",
     {"Auszahlen", "Retirar", "निकासी", "Preleva", "出金", "출금", "Pengeluaran", "Levantar", "ถอนเงิน", "Rút tiền", "出金",
      "出金"}},
    {"Invite friends",
     {"Freunde einladen", "Invitar amigos", "दोस्तों को आमंत्रित करें", "Invita amici", "友達を招待", "친구 초대", "Jemput rakan",
      "Convidar amigos", "เชิญเพื่อน", "Mời bạn bè", "邀请好友", "邀請好友"}},
    {"Copy trading",
     {"Copy-Trading", "Copiar operaciones", "कॉपी ट्रेडिंग", "Copia operazioni", "コピートレード", "카피 트레이딩", "Dagangan salin",
      "Copiar negociações", "คัดลอกการเทรด", "Giao dịch sao chép", "跟单交易", "跟單交易"}},
    {"Calendar",
     {"Kalender", "Calendario", "कैलेंडर", "Calendario", "カレンダー", "캘린더", "Kalendar", "Calendário", "ปฏิทิน", "Lịch",
      "日历", "日曆"}},
    {"News",
     {"Nachrichten", "Noticias", "समाचार", "Notizie", "ニュース", "뉴스", "Berita", "Notícias", "ข่าว", "Tin tức", "资讯",
      "資訊"}},
    {"Bonus centre",
     {"Bonuscenter", "Centro de bonos", "बोनस केंद्र", "Centro bonus", "ボーナスセンター", "보너스 센터", "Pusat bonus",
      "Centro de bónus", "ศูนย์โบนัส", "Trung tâm thưởng", "赠金中心", "贈金中心"}},
    {"Customer service",
     {"Service", "Atención al cliente", "ग्राहक सेवा", "Assistenza clienti", "カスタマーサービス", "고객 서비스",
      "Khidmat pelanggan", "Apoio ao cliente", "ฝ่ายบริการลูกค้า", "Chăm sóc khách hàng", "客服", "客服"}},
    {"Trading accounts",
     {"Handelskonten", "Cuentas de trading", "ट्रेडिंग खाते", "Conti di trading", "取引口座", "거래 계좌", "Akaun dagangan",
      "Contas de negociação", "บัญชีเทรด", "Tài khoản giao dịch", "交易账户", "交易帳戶"}},
    {"Funding records",
     {"Ein- und Auszahlungen", "Historial de fondos", "फंड रिकॉर्ड", "Movimenti di fondi", "入出金履歴", "입출금 내역",
      "Rekod dana", "Histórico de fundos", "ประวัติการเงิน", "Lịch sử nạp rút", "资金记录", "資金記錄"}},
    {"My coupons",
     {"Meine Gutscheine", "Mis cupones", "मेरे कूपन", "I miei coupon", "マイクーポン", "내 쿠폰", "Kupon saya", "Os meus cupões",
      "คูปองของฉัน", "Phiếu của tôi", "我的卡券", "我的卡券"}},
    {"Community groups",
     {"Community-Gruppen", "Grupos de la comunidad", "समुदाय समूह", "Gruppi della community", "コミュニティグループ",
      "커뮤니티 그룹", "Kumpulan komuniti", "Grupos da comunidade", "กลุ่มชุมชน", "Nhóm cộng đồng", "社群", "社群"}},
    {"Feedback",
     {"Feedback", "Comentarios", "प्रतिक्रिया", "Feedback", "フィードバック", "의견 보내기", "Maklum balas", "Comentários",
      "ข้อเสนอแนะ", "Góp ý", "意见反馈", "意見回饋"}},
    {"Help centre",
     {"Hilfe", "Centro de ayuda", "सहायता केंद्र", "Centro assistenza", "ヘルプセンター", "고객센터", "Pusat bantuan",
      "Centro de ajuda", "ศูนย์ช่วยเหลือ", "Trung tâm trợ giúp", "帮助中心", "幫助中心"}},
    {"Announcements",
     {"Ankündigungen", "Anuncios", "घोषणाएँ", "Annunci", "お知らせ", "공지사항", "Pengumuman", "Anúncios", "ประกาศ",
      "Thông báo", "公告", "公告"}},
    {"Holiday trading hours",
     {"Handelszeiten an Feiertagen", "Horario de trading en festivos", "छुट्टियों में ट्रेडिंग समय", "Orari di trading festivi",
      "祝日の取引時間", "휴일 거래 시간", "Waktu dagangan cuti", "Horário de negociação nos feriados", "เวลาเทรดช่วงวันหยุด",
      "Giờ giao dịch dịp lễ", "节假日交易时间", "節假日交易時間"}},
    {"Metals and indices close early on 24 and 31 December.",
     {"Metalle und Indizes schließen am 24. und 31. Dezember früher.",
      "Los metales y los índices cierran antes el 24 y el 31 de diciembre.",
      "24 और 31 दिसंबर को धातु और सूचकांक जल्दी बंद होंगे।",
      "Metalli e indici chiudono in anticipo il 24 e il 31 dicembre.", "12月24日と31日は貴金属と指数が早く閉まります。",
      "12월 24일과 31일에는 금속과 지수가 일찍 마감됩니다.", "Logam dan indeks ditutup awal pada 24 dan 31 Disember.",
      "Os metais e os índices fecham mais cedo a 24 e 31 de dezembro.", "โลหะและดัชนีปิดเร็วขึ้นในวันที่ 24 และ 31 ธันวาคม",
      "Kim loại và chỉ số đóng cửa sớm vào ngày 24 và 31 tháng 12.", "12月24日和31日贵金属与指数提前收市。",
      "12月24日和31日貴金屬與指數提前收市。"}},
    {"Scheduled maintenance on Sunday 02:00 UTC",
     {"Geplante Wartung am Sonntag um 02:00 UTC", "Mantenimiento programado el domingo a las 02:00 UTC",
      "रविवार 02:00 UTC पर निर्धारित रखरखाव", "Manutenzione programmata domenica alle 02:00 UTC",
      "日曜日02:00 UTCに定期メンテナンス", "일요일 02:00 UTC 정기 점검", "Penyelenggaraan berjadual pada Ahad 02:00 UTC",
      "Manutenção programada no domingo às 02:00 UTC", "ปิดปรับปรุงตามกำหนดวันอาทิตย์ 02:00 UTC",
      "Bảo trì định kỳ lúc 02:00 UTC Chủ nhật", "周日02:00 UTC例行维护", "週日02:00 UTC例行維護"}},
    {"Quotes pause for about ten minutes.",
     {"Die Kurse pausieren etwa zehn Minuten.", "Las cotizaciones se detienen unos diez minutos.",
      "कोटेशन लगभग दस मिनट के लिए रुकेंगे।", "Le quotazioni si fermano per circa dieci minuti.",
      "相場配信が約10分間停止します。", "시세가 약 10분간 중단됩니다.", "Sebut harga berhenti selama kira-kira sepuluh minit.",
      "As cotações param cerca de dez minutos.", "ราคาจะหยุดชั่วคราวประมาณสิบนาที", "Báo giá tạm dừng khoảng mười phút.",
      "行情将暂停约十分钟。", "行情將暫停約十分鐘。"}},
    {"Gold trading hours change for the holidays",
     {"Geänderte Handelszeiten für Gold an den Feiertagen", "El horario de trading del oro cambia en festivos",
      "छुट्टियों में सोने के ट्रेडिंग समय बदलेंगे", "Gli orari di trading dell'oro cambiano durante le feste",
      "祝日の金の取引時間が変わります", "휴일 기간 금 거래 시간이 변경됩니다", "Waktu dagangan emas berubah semasa cuti",
      "O horário de negociação do ouro muda nos feriados", "เวลาเทรดทองคำเปลี่ยนแปลงช่วงวันหยุด",
      "Giờ giao dịch vàng thay đổi dịp lễ", "节假日黄金交易时间调整", "節假日黃金交易時間調整"}},
    {"XAUUSD closes one hour early on 24 and 31 December.",
     {"XAUUSD schließt am 24. und 31. Dezember eine Stunde früher.", "XAUUSD cierra una hora antes el 24 y el 31 de diciembre.",
      "24 और 31 दिसंबर को XAUUSD एक घंटा पहले बंद होगा।", "XAUUSD chiude un'ora prima il 24 e il 31 dicembre.",
      "12月24日と31日はXAUUSDが1時間早く閉まります。", "12월 24일과 31일에는 XAUUSD가 한 시간 일찍 마감됩니다.",
      "XAUUSD ditutup sejam lebih awal pada 24 dan 31 Disember.", "O XAUUSD fecha uma hora mais cedo a 24 e 31 de dezembro.",
      "XAUUSD ปิดเร็วขึ้นหนึ่งชั่วโมงในวันที่ 24 และ 31 ธันวาคม", "XAUUSD đóng cửa sớm một giờ vào ngày 24 và 31 tháng 12.",
      "12月24日和31日XAUUSD提前一小时收市。", "12月24日和31日XAUUSD提前一小時收市。"}},
    {"Copy the geniuses: new weekly ranking is out",
     {"Kopieren Sie die Besten: die neue Wochenrangliste ist da", "Copie a los genios: ya está la nueva clasificación semanal",
      "जीनियस को कॉपी करें: नई साप्ताहिक रैंकिंग आ गई है", "Copia i migliori: è uscita la nuova classifica settimanale",
      "達人をコピー：新しい週間ランキングを公開", "고수를 따라 하세요: 새 주간 순위가 나왔습니다",
      "Salin pakar: kedudukan mingguan baharu telah keluar", "Copie os génios: saiu a nova classificação semanal",
      "คัดลอกยอดฝีมือ: อันดับประจำสัปดาห์ใหม่มาแล้ว", "Sao chép cao thủ: bảng xếp hạng tuần mới đã có",
      "跟单达人：新一周排行榜已发布", "跟單達人：新一週排行榜已發布"}},
    {"See who led the week.",
     {"Sehen Sie, wer die Woche angeführt hat.", "Mire quién lideró la semana.", "देखें इस सप्ताह कौन आगे रहा।",
      "Scopri chi ha guidato la settimana.", "今週のトップを確認しましょう。", "이번 주 1위를 확인하세요.",
      "Lihat siapa yang mendahului minggu ini.", "Veja quem liderou a semana.", "ดูว่าใครนำในสัปดาห์นี้",
      "Xem ai dẫn đầu tuần này.", "看看本周谁领跑。", "看看本週誰領跑。"}},
    // The kinds of the message centre.
    {"System messages",
     {"Systemnachrichten", "Mensajes del sistema", "सिस्टम संदेश", "Messaggi di sistema", "システムメッセージ", "시스템 메시지",
      "Mesej sistem", "Mensagens do sistema", "ข้อความระบบ", "Tin nhắn hệ thống", "系统消息", "系統訊息"}},
    {"Price alerts",
     {"Preisalarme", "Alertas de precio", "मूल्य अलर्ट", "Avvisi di prezzo", "価格アラート", "가격 알림", "Amaran harga",
      "Alertas de preço", "การแจ้งเตือนราคา", "Cảnh báo giá", "价格提醒", "價格提醒"}},
    {"Bonus",
     {"Bonus", "Bonos", "बोनस", "Bonus", "ボーナス", "보너스", "Bonus", "Bónus", "โบนัส", "Thưởng", "奖励", "獎勵"}},
    // The welcome messages of the message centre.
    {"Welcome to Ovrin",
     {"Willkommen bei Ovrin", "Bienvenido a Ovrin", "Ovrin में आपका स्वागत है", "Benvenuto in Ovrin", "Ovrinへようこそ",
      "Ovrin에 오신 것을 환영합니다", "Selamat datang ke Ovrin", "Bem-vindo à Ovrin", "ยินดีต้อนรับสู่ Ovrin",
      "Chào mừng đến với Ovrin", "欢迎来到 Ovrin", "歡迎來到 Ovrin"}},
    {"Your account is ready. Read how trading hours change over the holidays.",
     {"Ihr Konto ist bereit. Lesen Sie, wie sich die Handelszeiten über die Feiertage ändern.",
      "Tu cuenta está lista. Consulta cómo cambia el horario de trading en los festivos.",
      "आपका खाता तैयार है। पढ़ें कि छुट्टियों में ट्रेडिंग समय कैसे बदलता है।",
      "Il tuo conto è pronto. Scopri come cambiano gli orari di trading durante le festività.",
      "口座の準備ができました。祝日期間の取引時間の変更をご確認ください。",
      "계좌가 준비되었습니다. 휴일 동안 거래 시간이 어떻게 바뀌는지 확인하세요.",
      "Akaun anda sudah sedia. Baca bagaimana waktu dagangan berubah sepanjang cuti.",
      "A sua conta está pronta. Veja como mudam os horários de negociação nos feriados.",
      "บัญชีของคุณพร้อมแล้ว อ่านว่าเวลาเทรดเปลี่ยนแปลงอย่างไรในช่วงวันหยุด",
      "Tài khoản của bạn đã sẵn sàng. Xem giờ giao dịch thay đổi thế nào trong dịp lễ.",
      "您的账户已就绪。请了解节假日期间交易时间的变化。", "您的帳戶已就緒。請了解節假日期間交易時間的變化。"}},
    {"Security reminder",
     {"Sicherheitshinweis", "Recordatorio de seguridad", "सुरक्षा अनुस्मारक", "Promemoria di sicurezza",
      "セキュリティのお知らせ", "보안 알림", "Peringatan keselamatan", "Lembrete de segurança",
      "การแจ้งเตือนด้านความปลอดภัย", "Nhắc nhở bảo mật", "安全提醒", "安全提醒"}},
    {"Never share your password or verification codes with anyone, staff included.",
     {"Geben Sie Ihr Passwort oder Ihre Bestätigungscodes niemals weiter, auch nicht an Mitarbeiter.",
      "Nunca compartas tu contraseña ni tus códigos de verificación con nadie, ni siquiera con el personal.",
      "अपना पासवर्ड या सत्यापन कोड कभी किसी से साझा न करें, कर्मचारियों से भी नहीं।",
      "Non condividere mai la password o i codici di verifica con nessuno, nemmeno con il personale.",
      "パスワードや認証コードは、スタッフを含め誰にも教えないでください。",
      "비밀번호나 인증 코드를 직원을 포함한 누구에게도 알려주지 마세요.",
      "Jangan sekali-kali berkongsi kata laluan atau kod pengesahan anda dengan sesiapa, termasuk kakitangan.",
      "Nunca partilhe a sua palavra-passe nem os códigos de verificação com ninguém, incluindo funcionários.",
      "ห้ามเปิดเผยรหัสผ่านหรือรหัสยืนยันแก่ผู้ใด รวมถึงพนักงาน",
      "Không bao giờ chia sẻ mật khẩu hoặc mã xác minh với bất kỳ ai, kể cả nhân viên.",
      "切勿向任何人（包括工作人员）透露您的密码或验证码。", "切勿向任何人（包括工作人員）透露您的密碼或驗證碼。"}},
    // The coupons every new user holds.
    {"Welcome cashback",
     {"Willkommens-Cashback", "Reembolso de bienvenida", "स्वागत कैशबैक", "Cashback di benvenuto", "ウェルカムキャッシュバック",
      "웰컴 캐시백", "Pulangan tunai alu-aluan", "Cashback de boas-vindas", "แคชแบ็กต้อนรับ", "Hoàn tiền chào mừng", "新人返现",
      "新人返現"}},
    {"First deposit bonus",
     {"Bonus für die erste Einzahlung", "Bono de primer depósito", "पहली जमा बोनस", "Bonus primo deposito", "初回入金ボーナス",
      "첫 입금 보너스", "Bonus deposit pertama", "Bónus de primeiro depósito", "โบนัสฝากเงินครั้งแรก", "Thưởng nạp tiền lần đầu",
      "首次入金奖励", "首次入金獎勵"}},
    {"For new users: claim it within 7 days.\\nThe cashback is added to your bonus.",
     {"Für neue Nutzer: innerhalb von 7 Tagen einlösen.\\nDas Cashback wird Ihrem Bonus gutgeschrieben.",
      "Para usuarios nuevos: reclámalo en un plazo de 7 días.\\nEl reembolso se suma a tu bono.",
      "नए उपयोगकर्ताओं के लिए: 7 दिनों के भीतर प्राप्त करें।\\nकैशबैक आपके बोनस में जोड़ा जाता है।",
      "Per i nuovi utenti: riscattalo entro 7 giorni.\\nIl cashback viene aggiunto al tuo bonus.",
      "新規ユーザー向け：7日以内に受け取ってください。\\nキャッシュバックはボーナスに加算されます。",
      "신규 사용자 대상: 7일 이내에 받으세요.\\n캐시백은 보너스에 추가됩니다.",
      "Untuk pengguna baharu: tuntut dalam masa 7 hari.\\nPulangan tunai ditambah pada bonus anda.",
      "Para novos utilizadores: resgate no prazo de 7 dias.\\nO cashback é adicionado ao seu bónus.",
      "สำหรับผู้ใช้ใหม่: รับภายใน 7 วัน\\nแคชแบ็กจะถูกเพิ่มเข้าโบนัสของคุณ",
      "Dành cho người dùng mới: nhận trong vòng 7 ngày.\\nKhoản hoàn tiền được cộng vào tiền thưởng của bạn.",
      "新用户专享：请在7天内领取。\\n返现将计入您的奖励金。", "新用戶專享：請在7天內領取。\\n返現將計入您的獎勵金。"}},
    {"Make your first deposit to a live account, then claim it.\\nThe bonus is added to your bonus.",
     {"Tätigen Sie Ihre erste Einzahlung auf ein Live-Konto und lösen Sie ihn dann ein.\\nDer Bonus wird Ihrem Bonus "
      "gutgeschrieben.",
      "Haz tu primer depósito en una cuenta real y luego reclámalo.\\nEl bono se suma a tu bono.",
      "लाइव खाते में अपनी पहली जमा राशि करें, फिर इसे प्राप्त करें।\\nबोनस आपके बोनस में जोड़ा जाता है।",
      "Effettua il primo deposito su un conto reale, poi riscattalo.\\nIl bonus viene aggiunto al tuo bonus.",
      "リアル口座に初回入金してから受け取ってください。\\nボーナスはボーナス残高に加算されます。",
      "실거래 계좌에 첫 입금을 한 뒤 받으세요.\\n보너스는 보너스 잔액에 추가됩니다.",
      "Buat deposit pertama ke akaun sebenar, kemudian tuntut.\\nBonus ditambah pada bonus anda.",
      "Faça o primeiro depósito numa conta real e depois resgate-o.\\nO bónus é adicionado ao seu bónus.",
      "ฝากเงินครั้งแรกเข้าบัญชีจริง แล้วจึงรับโบนัส\\nโบนัสจะถูกเพิ่มเข้ายอดโบนัสของคุณ",
      "Nạp tiền lần đầu vào tài khoản thực, rồi nhận thưởng.\\nTiền thưởng được cộng vào số dư thưởng của bạn.",
      "向真实账户完成首次入金后即可领取。\\n奖励将计入您的奖励金。", "向真實帳戶完成首次入金後即可領取。\\n獎勵將計入您的獎勵金。"}},
    // The bonus centre's recommended tasks.
    {"Make your first deposit",
     {"Tätigen Sie Ihre erste Einzahlung", "Haz tu primer depósito", "अपनी पहली जमा राशि करें", "Effettua il tuo primo deposito",
      "初回入金をする", "첫 입금하기", "Buat deposit pertama anda", "Faça o seu primeiro depósito", "ฝากเงินครั้งแรก",
      "Nạp tiền lần đầu", "完成首次入金", "完成首次入金"}},
    {"Verify your identity",
     {"Bestätigen Sie Ihre Identität", "Verifica tu identidad", "अपनी पहचान सत्यापित करें", "Verifica la tua identità",
      "本人確認をする", "본인 인증하기", "Sahkan identiti anda", "Verifique a sua identidade", "ยืนยันตัวตน",
      "Xác minh danh tính", "完成身份认证", "完成身分認證"}},
    {"Trade 0.1 lots on a live account",
     {"Handeln Sie 0,1 Lots auf einem Live-Konto", "Opera 0,1 lotes en una cuenta real", "लाइव खाते पर 0.1 लॉट ट्रेड करें",
      "Fai trading di 0,1 lotti su un conto reale", "リアル口座で0.1ロット取引する", "실거래 계좌에서 0.1랏 거래하기",
      "Dagangkan 0.1 lot dalam akaun sebenar", "Negocie 0,1 lotes numa conta real", "เทรด 0.1 ล็อตในบัญชีจริง",
      "Giao dịch 0,1 lot trên tài khoản thực", "在真实账户交易0.1手", "在真實帳戶交易0.1手"}},
};

// The position of a code here is the column of its translations: "de" is 0, "ja" is 4 and
// "zh-Hant-TW" is 11. A new language needs a code here, a larger kServerTextLanguages and a cell
// at the same position in the rows. Nothing checks that the two lengths agree, and a thirteenth
// code with the constant still at 12 would make has() read past the end of a row. English is left
// out on purpose of the lookup: its wording is the key itself.
const QStringList kServerTextLanguageCodes{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("hi"),
                                           QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"),
                                           QStringLiteral("ms"), QStringLiteral("pt"), QStringLiteral("th"),
                                           QStringLiteral("vi"), QStringLiteral("zh"), QStringLiteral("zh-Hant-TW")};

// Finds the row for an English wording by walking the table from the top, or gives null when there
// is none. The pointer leads into the constant table, so it stays valid and the caller must not
// free it.
const ServerTextRow* serverTextRow(const QString& english) {
    // The whole text has to match, case and punctuation included: "deposit" does not find
    // "Deposit". Numbers and dates are part of the key too, so a caller that writes "Trade 0.2
    // lots on a live account" finds nothing until a row with that wording exists. If two rows
    // shared an English text, the first would win and the second would never be used.
    for (const ServerTextRow& row : kServerTextRows)
        if (english == QLatin1String(row.english))
            return &row;
    // Null is an ordinary result here, for instance for the empty string, since no row has an
    // empty key. Callers have to test it before they touch a cell.
    return nullptr;
}

} // namespace

// Hands out the list itself, not a copy. It is built during start-up, so code that runs in another
// file's static initialisation may come before it and must not call this.
const QStringList& ServerTexts::languages() { return kServerTextLanguageCodes; }

// Builds a new list on each call, in table order, which the caller may change freely. A row is
// listed even when some of its cells are empty, so a text from here can still fail has() for a
// language.
QStringList ServerTexts::texts() {
    QStringList all;
    for (const ServerTextRow& row : kServerTextRows)
        all.append(QString::fromUtf8(row.english));
    return all;
}

// Tells whether a real translation exists, which the result of translate() alone cannot:
// "Feedback" in German is "Feedback" as well, and has() is true for it. For "en" the answer is
// false even when the text is in the table, because English has no column.
bool ServerTexts::has(const QString& english, const QString& language) {
    const ServerTextRow* row = serverTextRow(english);
    // The code must match exactly, with no fallback to a related one: "zh-CN" or "DE" gives -1,
    // just as "en" does. The signed type keeps that -1 visible to the test below.
    const qsizetype column = kServerTextLanguageCodes.indexOf(language);
    // The order of the tests is needed. The row must be known before a cell is read, the column
    // must not be negative before it is used as an index, and the cell must not be null before its
    // first character is looked at. That last test makes an empty string count as missing.
    return row && column >= 0 && row->translations[column] && *row->translations[column];
}

// Gives the translation, or the English text as it came in. For "Withdraw" and "ja", the row is
// found, the column is 4 and the result is "出金"; for "News" and "fr", the column is -1 and "News"
// comes back.
QString ServerTexts::translate(const QString& english, const QString& language) {
    // This check is also the guard for the return below, which looks up the row and the column
    // again without testing them.
    if (!has(english, language))
        return english;
    // The cells are read as UTF-8, so the literals of the table must be compiled as UTF-8 or the
    // non-ASCII languages come out garbled.
    return QString::fromUtf8(serverTextRow(english)->translations[kServerTextLanguageCodes.indexOf(language)]);
}

} // namespace sandbox
