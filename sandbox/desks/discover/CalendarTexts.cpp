/*
 * Puts the English texts of economic calendar JSON into one of twelve languages. The constant
 * tables are folded once into a hash from language to key to text, and lookups read that hash. A
 * caller gets a language code from a tag or an Accept-Language header, then passes it along with a
 * release, a detail, the categories or a refusal. Those functions build a key from a code in the
 * data and replace display fields that are already there. What has no translation keeps its
 * English, which is why English has no table. The shared state is built on first use and then just
 * read.
 */
#include "sandbox/desks/discover/CalendarTexts.h"

#include "sandbox/desks/discover/EconomicCalendar.h"

#include <QHash>
#include <QJsonArray>
#include <algorithm>

namespace sandbox {
namespace {

// One row of a language's table. It holds bare pointers to string literals, so the tables are
// constant data and no QString is made until calendarTable() converts them. Should a key stand
// twice in one table, the later row wins, because it is inserted into the hash after the earlier
// one.
struct CalendarText {
    // Kept to ASCII, since it is read with fromLatin1. The part after the dot has to equal the
    // code the key is built from, case included: "country.US" is found for the country code "US"
    // but not for "us".
    const char* key;
    // UTF-8 bytes, read back with fromUtf8. Leaving a text empty has the same effect as leaving
    // the row out, because calendarText() takes an empty result as missing and keeps the English.
    const char* text;
};

// Each language's texts by key: "title.<indicator>" and "content.<indicator>" (its name and
// what it measures), "country.<code>", "level.<1 to 3>" and "message.<refusal>". The names
// are those a financial site of the language gives the indicators.

// zh-Hans
const CalendarText kZhHansTexts[] = {
    {"title.US_NFP", "非农就业人数"},
    {"content.US_NFP", "上月除农业以外的就业人数变化。就业岗位的增加是消费支出最重要的先行指标。由美国劳工统计局公布。数据高于预期通常被视为利好美元，低于预期则为利空。"},
    {"title.US_UNEMP", "失业率"},
    {"content.US_UNEMP", "上月没有工作并积极寻找工作的人数占劳动力总数的比例。失业率低于预期对货币有支撑作用。"},
    {"title.US_CPI", "CPI年率"},
    {"content.US_CPI", "消费者购买的商品和服务价格与去年同月相比的变化，是美联储关注的核心通胀指标。"},
    {"title.US_CLAIMS", "初请失业金人数"},
    {"content.US_CLAIMS", "过去一周首次申请失业保险的人数。申请人数少于预期表明劳动力市场更加强劲。"},
    {"title.US_CRUDE", "EIA原油库存"},
    {"content.US_CRUDE", "美国能源信息署（EIA）公布的过去一周商业机构持有的原油库存（桶）变化。库存减少通常推高油价。"},
    {"title.US_RETAIL", "零售销售月率"},
    {"content.US_RETAIL", "零售层面销售总额的变化。它是衡量消费支出的主要指标，而消费支出占整体经济活动的大部分。"},
    {"title.US_ISM", "ISM制造业PMI"},
    {"content.US_ISM", "针对制造业采购经理的调查。高于50表示扩张，低于50表示收缩。"},
    {"title.US_API", "API原油库存"},
    {"content.US_API", "美国石油学会（API）统计的过去一周商业原油库存变化，比政府数据早一天公布。"},
    {"title.US_MBA", "MBA抵押贷款申请"},
    {"content.US_MBA", "美国抵押贷款银行家协会（MBA）统计的过去一周新增抵押贷款申请数量的变化。"},
    {"title.US_BILL", "3个月期国库券拍卖"},
    {"content.US_BILL", "美国财政部拍卖的三个月期国库券的平均收益率。"},
    {"title.US_RIGS", "贝克休斯石油钻井总数"},
    {"content.US_RIGS", "过去一周美国在运行的石油钻井数量，是未来石油产量的早期信号。"},
    {"title.US_FED", "美联储利率决议"},
    {"content.US_FED", "联邦公开市场委员会（FOMC）设定的银行间隔夜拆借资金的利率。利率决议影响所有美元货币对。"},
    {"title.EU_CPI", "欧元区CPI年率初值"},
    {"content.EU_CPI", "欧元区消费者价格与去年相比变化的首次估算值，由欧盟统计局公布。"},
    {"title.EU_ECB", "欧洲央行利率决议"},
    {"content.EU_ECB", "欧洲中央银行主要再融资操作的利率，由其管理委员会决定。"},
    {"title.DE_ZEW", "ZEW经济景气指数"},
    {"content.DE_ZEW", "针对机构投资者和分析师的调查，了解他们对德国未来六个月经济前景的看法。"},
    {"title.DE_IFO", "IFO商业景气指数"},
    {"content.DE_IFO", "针对约9,000家德国企业的调查，了解其当前经营状况和未来预期。"},
    {"title.GB_CPI", "CPI年率"},
    {"content.GB_CPI", "英国消费者价格与去年同月相比的变化，由英国国家统计局公布。"},
    {"title.GB_CLAIM", "失业金申请人数变化"},
    {"content.GB_CLAIM", "上月申领失业相关救济金的人数变化。"},
    {"title.JP_CPI", "东京核心CPI年率"},
    {"content.JP_CPI", "东京除生鲜食品外的消费者价格变化，是全国通胀的先行数据。"},
    {"title.JP_BONDS", "外国债券投资"},
    {"content.JP_BONDS", "过去一周日本对外国债券的投资流量，单位为十亿日元。"},
    {"title.CN_PMI", "财新制造业PMI"},
    {"content.CN_PMI", "针对中国民营制造企业采购经理的调查。高于50表示扩张。"},
    {"title.AU_EMP", "就业人数变化"},
    {"content.AU_EMP", "上月澳大利亚就业人数的变化。"},
    {"title.CA_EMP", "就业人数变化"},
    {"content.CA_EMP", "上月加拿大就业人数的变化。"},
    {"title.NZ_GDT", "GDT价格指数"},
    {"content.NZ_GDT", "全球乳制品贸易（GDT）拍卖中乳制品平均价格的变化，乳制品是新西兰最大的出口商品。"},
    {"country.US", "美国"},
    {"country.EU", "欧元区"},
    {"country.DE", "德国"},
    {"country.GB", "英国"},
    {"country.JP", "日本"},
    {"country.CN", "中国"},
    {"country.AU", "澳大利亚"},
    {"country.CA", "加拿大"},
    {"country.NZ", "新西兰"},
    {"level.1", "低"},
    {"level.2", "中"},
    {"level.3", "高"},
    {"message.noEvent", "该事件不存在"},
    {"message.passed", "该提醒的时间已过"},
    {"message.notStored", "提醒未能保存"},
    {"message.unknownType", "未知的提醒类型"},
};

// zh-Hant-TW
const CalendarText kZhHantTwTexts[] = {
    {"title.US_NFP", "非農就業人數"},
    {"content.US_NFP", "上月除農業以外的就業人數變化。就業機會的增加是消費支出最重要的領先指標。由美國勞工統計局公布。數據高於預期通常被視為利多美元，低於預期則為利空。"},
    {"title.US_UNEMP", "失業率"},
    {"content.US_UNEMP", "上月沒有工作且積極尋找工作的人數占勞動力總數的比例。失業率低於預期對貨幣有支撐作用。"},
    {"title.US_CPI", "CPI年增率"},
    {"content.US_CPI", "消費者購買的商品與服務價格與去年同月相比的變化，是聯準會關注的核心通膨指標。"},
    {"title.US_CLAIMS", "初領失業救濟金人數"},
    {"content.US_CLAIMS", "過去一週首次申請失業保險的人數。申請人數少於預期表示勞動市場更為強勁。"},
    {"title.US_CRUDE", "EIA原油庫存"},
    {"content.US_CRUDE", "美國能源資訊署（EIA）公布的過去一週商業機構持有的原油庫存（桶）變化。庫存減少通常推升油價。"},
    {"title.US_RETAIL", "零售銷售月增率"},
    {"content.US_RETAIL", "零售層面銷售總額的變化。它是衡量消費支出的主要指標，而消費支出占整體經濟活動的大部分。"},
    {"title.US_ISM", "ISM製造業PMI"},
    {"content.US_ISM", "針對製造業採購經理人的調查。高於50表示擴張，低於50表示緊縮。"},
    {"title.US_API", "API原油庫存"},
    {"content.US_API", "美國石油協會（API）統計的過去一週商業原油庫存變化，比政府數據早一天公布。"},
    {"title.US_MBA", "MBA房貸申請"},
    {"content.US_MBA", "美國抵押貸款銀行家協會（MBA）統計的過去一週新增房貸申請件數的變化。"},
    {"title.US_BILL", "3個月期國庫券標售"},
    {"content.US_BILL", "美國財政部標售的三個月期國庫券的平均殖利率。"},
    {"title.US_RIGS", "貝克休斯石油鑽井數"},
    {"content.US_RIGS", "過去一週美國運作中的石油鑽井數量，是未來石油產量的早期訊號。"},
    {"title.US_FED", "聯準會利率決策"},
    {"content.US_FED", "聯邦公開市場委員會（FOMC）設定的銀行間隔夜拆借資金的利率。利率決策影響所有美元貨幣對。"},
    {"title.EU_CPI", "歐元區CPI年增率初值"},
    {"content.EU_CPI", "歐元區消費者物價與去年相比變化的首次估計值，由歐盟統計局公布。"},
    {"title.EU_ECB", "歐洲央行利率決策"},
    {"content.EU_ECB", "歐洲中央銀行主要再融資操作的利率，由其管理委員會決定。"},
    {"title.DE_ZEW", "ZEW經濟景氣指數"},
    {"content.DE_ZEW", "針對機構投資人與分析師的調查，了解他們對德國未來六個月經濟前景的看法。"},
    {"title.DE_IFO", "IFO商業景氣指數"},
    {"content.DE_IFO", "針對約9,000家德國企業的調查，了解其目前經營狀況與未來預期。"},
    {"title.GB_CPI", "CPI年增率"},
    {"content.GB_CPI", "英國消費者物價與去年同月相比的變化，由英國國家統計局公布。"},
    {"title.GB_CLAIM", "失業救濟申請人數變化"},
    {"content.GB_CLAIM", "上月申領失業相關救濟金的人數變化。"},
    {"title.JP_CPI", "東京核心CPI年增率"},
    {"content.JP_CPI", "東京除生鮮食品外的消費者物價變化，是全國通膨的先行數據。"},
    {"title.JP_BONDS", "外國債券投資"},
    {"content.JP_BONDS", "過去一週日本對外國債券的投資流量，單位為十億日圓。"},
    {"title.CN_PMI", "財新製造業PMI"},
    {"content.CN_PMI", "針對中國民營製造企業採購經理人的調查。高於50表示擴張。"},
    {"title.AU_EMP", "就業人數變化"},
    {"content.AU_EMP", "上月澳洲就業人數的變化。"},
    {"title.CA_EMP", "就業人數變化"},
    {"content.CA_EMP", "上月加拿大就業人數的變化。"},
    {"title.NZ_GDT", "GDT價格指數"},
    {"content.NZ_GDT", "全球乳製品貿易（GDT）拍賣中乳製品平均價格的變化，乳製品是紐西蘭最大的出口商品。"},
    {"country.US", "美國"},
    {"country.EU", "歐元區"},
    {"country.DE", "德國"},
    {"country.GB", "英國"},
    {"country.JP", "日本"},
    {"country.CN", "中國"},
    {"country.AU", "澳洲"},
    {"country.CA", "加拿大"},
    {"country.NZ", "紐西蘭"},
    {"level.1", "低"},
    {"level.2", "中"},
    {"level.3", "高"},
    {"message.noEvent", "此事件不存在"},
    {"message.passed", "此提醒的時間已過"},
    {"message.notStored", "提醒未能儲存"},
    {"message.unknownType", "未知的提醒類型"},
};

// vi
const CalendarText kViTexts[] = {
    {"title.US_NFP", "Bảng lương phi nông nghiệp"},
    {"content.US_NFP", "Mức thay đổi số người có việc làm trong tháng trước, không tính ngành nông nghiệp. Việc tạo ra việc làm là chỉ báo sớm quan trọng nhất của chi tiêu tiêu dùng. Do Cục Thống kê Lao động Hoa Kỳ công bố. Số liệu cao hơn dự báo được coi là tích cực cho đồng đô la Mỹ, thấp hơn là tiêu cực."},
    {"title.US_UNEMP", "Tỷ lệ thất nghiệp"},
    {"content.US_UNEMP", "Tỷ lệ lực lượng lao động không có việc làm và đang tích cực tìm việc trong tháng trước. Tỷ lệ thấp hơn dự kiến hỗ trợ đồng tiền."},
    {"title.US_CPI", "CPI (theo năm)"},
    {"content.US_CPI", "Mức thay đổi giá hàng hóa và dịch vụ người tiêu dùng mua so với cùng tháng năm trước, thước đo lạm phát chủ chốt mà Cục Dự trữ Liên bang theo dõi."},
    {"title.US_CLAIMS", "Số đơn xin trợ cấp thất nghiệp lần đầu"},
    {"content.US_CLAIMS", "Số người nộp đơn xin bảo hiểm thất nghiệp lần đầu trong tuần qua. Số đơn ít hơn dự kiến cho thấy thị trường lao động vững hơn."},
    {"title.US_CRUDE", "Tồn kho dầu thô EIA"},
    {"content.US_CRUDE", "Mức thay đổi số thùng dầu thô các doanh nghiệp thương mại nắm giữ trong tuần qua, theo Cơ quan Thông tin Năng lượng. Tồn kho giảm thường đẩy giá dầu lên."},
    {"title.US_RETAIL", "Doanh số bán lẻ (theo tháng)"},
    {"content.US_RETAIL", "Mức thay đổi tổng giá trị doanh số ở khâu bán lẻ. Đây là thước đo chính của chi tiêu tiêu dùng, vốn chiếm phần lớn hoạt động kinh tế."},
    {"title.US_ISM", "PMI sản xuất ISM"},
    {"content.US_ISM", "Khảo sát các nhà quản lý mua hàng trong ngành sản xuất. Trên 50 cho thấy mở rộng, dưới 50 là thu hẹp."},
    {"title.US_API", "Tồn kho dầu thô hàng tuần API"},
    {"content.US_API", "Số liệu của Viện Dầu khí Hoa Kỳ về mức thay đổi tồn kho dầu thô thương mại trong tuần qua, công bố trước số liệu của chính phủ một ngày."},
    {"title.US_MBA", "Đơn xin vay thế chấp MBA"},
    {"content.US_MBA", "Mức thay đổi số đơn xin vay thế chấp mới trong tuần qua, theo Hiệp hội Ngân hàng Thế chấp."},
    {"title.US_BILL", "Đấu giá tín phiếu kỳ hạn 3 tháng"},
    {"content.US_BILL", "Lợi suất bình quân của tín phiếu kho bạc kỳ hạn ba tháng do Bộ Tài chính Hoa Kỳ đấu giá."},
    {"title.US_RIGS", "Số giàn khoan dầu Baker Hughes"},
    {"content.US_RIGS", "Số giàn khoan dầu đang hoạt động tại Hoa Kỳ trong tuần qua, tín hiệu sớm về sản lượng dầu sắp tới."},
    {"title.US_FED", "Quyết định lãi suất của Fed"},
    {"content.US_FED", "Lãi suất mà Ủy ban Thị trường Mở Liên bang cho phép các ngân hàng cho nhau vay qua đêm. Các quyết định lãi suất tác động đến mọi cặp tiền có đô la Mỹ."},
    {"title.EU_CPI", "CPI khu vực đồng euro (theo năm, sơ bộ)"},
    {"content.EU_CPI", "Ước tính đầu tiên về mức thay đổi giá tiêu dùng trong khu vực đồng euro so với năm trước, do Eurostat công bố."},
    {"title.EU_ECB", "Quyết định lãi suất của ECB"},
    {"content.EU_ECB", "Lãi suất của các nghiệp vụ tái cấp vốn chính của Ngân hàng Trung ương châu Âu, do Hội đồng Thống đốc quyết định."},
    {"title.DE_ZEW", "Chỉ số tâm lý kinh tế ZEW"},
    {"content.DE_ZEW", "Khảo sát các nhà đầu tư tổ chức và nhà phân tích về triển vọng kinh tế sáu tháng tới của Đức."},
    {"title.DE_IFO", "Chỉ số môi trường kinh doanh Ifo"},
    {"content.DE_IFO", "Khảo sát khoảng 9.000 doanh nghiệp Đức về tình hình hiện tại và kỳ vọng của họ."},
    {"title.GB_CPI", "CPI (theo năm)"},
    {"content.GB_CPI", "Mức thay đổi giá tiêu dùng tại Vương quốc Anh so với cùng tháng năm trước, do Văn phòng Thống kê Quốc gia công bố."},
    {"title.GB_CLAIM", "Thay đổi số người xin trợ cấp thất nghiệp"},
    {"content.GB_CLAIM", "Mức thay đổi số người xin các khoản trợ cấp liên quan đến thất nghiệp trong tháng trước."},
    {"title.JP_CPI", "CPI lõi Tokyo (theo năm)"},
    {"content.JP_CPI", "Mức thay đổi giá tiêu dùng tại Tokyo, không tính thực phẩm tươi sống, số liệu sớm về lạm phát cả nước."},
    {"title.JP_BONDS", "Đầu tư trái phiếu nước ngoài"},
    {"content.JP_BONDS", "Dòng vốn đầu tư của Nhật Bản vào trái phiếu nước ngoài trong tuần qua, tính bằng tỷ yên."},
    {"title.CN_PMI", "PMI sản xuất Caixin"},
    {"content.CN_PMI", "Khảo sát các nhà quản lý mua hàng tại các nhà sản xuất tư nhân Trung Quốc. Trên 50 nghĩa là mở rộng."},
    {"title.AU_EMP", "Thay đổi việc làm"},
    {"content.AU_EMP", "Mức thay đổi số người có việc làm tại Úc trong tháng trước."},
    {"title.CA_EMP", "Thay đổi việc làm"},
    {"content.CA_EMP", "Mức thay đổi số người có việc làm tại Canada trong tháng trước."},
    {"title.NZ_GDT", "Chỉ số giá GDT"},
    {"content.NZ_GDT", "Mức thay đổi giá bình quân của các sản phẩm sữa bán tại phiên đấu giá Global Dairy Trade, mặt hàng xuất khẩu lớn nhất của New Zealand."},
    {"country.US", "Hoa Kỳ"},
    {"country.EU", "Khu vực đồng euro"},
    {"country.DE", "Đức"},
    {"country.GB", "Vương quốc Anh"},
    {"country.JP", "Nhật Bản"},
    {"country.CN", "Trung Quốc"},
    {"country.AU", "Úc"},
    {"country.CA", "Canada"},
    {"country.NZ", "New Zealand"},
    {"level.1", "Thấp"},
    {"level.2", "Trung bình"},
    {"level.3", "Cao"},
    {"message.noEvent", "Sự kiện này không tồn tại"},
    {"message.passed", "Thời điểm của lời nhắc này đã qua"},
    {"message.notStored", "Không lưu được lời nhắc"},
    {"message.unknownType", "Loại lời nhắc không xác định"},
};

// ja
const CalendarText kJaTexts[] = {
    {"title.US_NFP", "非農業部門雇用者数"},
    {"content.US_NFP", "前月の農業部門を除く就業者数の増減です。雇用の創出は個人消費の先行指標として最も重視されます。米労働省労働統計局が発表します。予想を上回れば米ドルにプラス、下回ればマイナスと受け止められます。"},
    {"title.US_UNEMP", "失業率"},
    {"content.US_UNEMP", "前月に職がなく、積極的に仕事を探していた人が労働力人口に占める割合です。予想より低い失業率は通貨の支えになります。"},
    {"title.US_CPI", "消費者物価指数（前年比）"},
    {"content.US_CPI", "消費者が購入する財とサービスの価格の前年同月比の変化で、米連邦準備制度理事会（FRB）が注視するインフレの主要指標です。"},
    {"title.US_CLAIMS", "新規失業保険申請件数"},
    {"content.US_CLAIMS", "前週に初めて失業保険を申請した人の数です。申請が予想より少なければ、労働市場が堅調であることを示します。"},
    {"title.US_CRUDE", "EIA原油在庫"},
    {"content.US_CRUDE", "米エネルギー情報局（EIA）が発表する、前週に民間企業が保有する原油の在庫量（バレル）の増減です。在庫の取り崩しは通常、原油価格を押し上げます。"},
    {"title.US_RETAIL", "小売売上高（前月比）"},
    {"content.US_RETAIL", "小売段階での売上総額の変化です。経済活動の大半を占める個人消費を測る主要な指標です。"},
    {"title.US_ISM", "ISM製造業景況指数"},
    {"content.US_ISM", "製造業の購買担当者を対象とした調査です。50を上回れば景気拡大、50を下回れば景気縮小を示します。"},
    {"title.US_API", "API週間原油在庫"},
    {"content.US_API", "米国石油協会（API）が集計する前週の民間原油在庫の増減で、政府統計の前日に発表されます。"},
    {"title.US_MBA", "MBA住宅ローン申請件数"},
    {"content.US_MBA", "米抵当銀行協会（MBA）が集計する、前週の住宅ローン新規申請件数の変化です。"},
    {"title.US_BILL", "3カ月物短期国債入札"},
    {"content.US_BILL", "米財務省が入札にかける3カ月物短期国債の平均利回りです。"},
    {"title.US_RIGS", "ベーカー・ヒューズ石油掘削リグ稼働数"},
    {"content.US_RIGS", "前週の米国で稼働している石油掘削リグの数で、今後の原油生産を早めに示すものです。"},
    {"title.US_FED", "FRB政策金利"},
    {"content.US_FED", "連邦公開市場委員会（FOMC）が定める、銀行同士が資金を翌日物で貸し借りする金利です。金利の決定はすべての米ドルの通貨ペアを動かします。"},
    {"title.EU_CPI", "ユーロ圏消費者物価指数（前年比・速報値）"},
    {"content.EU_CPI", "ユーロ圏全体の消費者物価の前年比の変化の最初の推計値で、欧州連合統計局（ユーロスタット）が発表します。"},
    {"title.EU_ECB", "ECB政策金利"},
    {"content.EU_ECB", "欧州中央銀行（ECB）の主要リファイナンス・オペの金利で、政策理事会が決定します。"},
    {"title.DE_ZEW", "ZEW景況感指数"},
    {"content.DE_ZEW", "機関投資家とアナリストを対象に、ドイツの6カ月先の景気見通しを尋ねる調査です。"},
    {"title.DE_IFO", "ifo企業景況感指数"},
    {"content.DE_IFO", "ドイツの約9,000社を対象に、現在の景況と今後の見通しを尋ねる調査です。"},
    {"title.GB_CPI", "消費者物価指数（前年比）"},
    {"content.GB_CPI", "英国の消費者物価の前年同月比の変化で、英国家統計局（ONS）が発表します。"},
    {"title.GB_CLAIM", "失業保険申請件数"},
    {"content.GB_CLAIM", "前月に失業関連の給付を申請した人の数の増減です。"},
    {"title.JP_CPI", "東京都区部コアCPI（前年比）"},
    {"content.JP_CPI", "生鮮食品を除く東京都区部の消費者物価の変化で、全国のインフレを先取りして示します。"},
    {"title.JP_BONDS", "対外中長期債投資"},
    {"content.JP_BONDS", "前週の日本から海外の債券への投資の流れで、単位は10億円です。"},
    {"title.CN_PMI", "財新製造業PMI"},
    {"content.CN_PMI", "中国の民間製造業の購買担当者を対象とした調査です。50を上回れば景気拡大を意味します。"},
    {"title.AU_EMP", "雇用者数変化"},
    {"content.AU_EMP", "前月のオーストラリアの就業者数の増減です。"},
    {"title.CA_EMP", "雇用者数変化"},
    {"content.CA_EMP", "前月のカナダの就業者数の増減です。"},
    {"title.NZ_GDT", "GDT価格指数"},
    {"content.NZ_GDT", "ニュージーランド最大の輸出品である乳製品が、グローバル・デーリー・トレード（GDT）の入札で売られた平均価格の変化です。"},
    {"country.US", "米国"},
    {"country.EU", "ユーロ圏"},
    {"country.DE", "ドイツ"},
    {"country.GB", "英国"},
    {"country.JP", "日本"},
    {"country.CN", "中国"},
    {"country.AU", "オーストラリア"},
    {"country.CA", "カナダ"},
    {"country.NZ", "ニュージーランド"},
    {"level.1", "低"},
    {"level.2", "中"},
    {"level.3", "高"},
    {"message.noEvent", "この指標は見つかりません"},
    {"message.passed", "このリマインダーの時刻は過ぎています"},
    {"message.notStored", "リマインダーを保存できませんでした"},
    {"message.unknownType", "不明なリマインダーの種類です"},
};

// th
const CalendarText kThTexts[] = {
    {"title.US_NFP", "การจ้างงานนอกภาคเกษตร"},
    {"content.US_NFP", "การเปลี่ยนแปลงของจำนวนผู้มีงานทำในเดือนก่อนหน้า ไม่รวมภาคเกษตรกรรม การสร้างงานเป็นตัวชี้นำที่สำคัญที่สุดของการใช้จ่ายของผู้บริโภค เผยแพร่โดยสำนักงานสถิติแรงงานสหรัฐฯ ตัวเลขที่สูงกว่าคาดการณ์ถือเป็นบวกต่อดอลลาร์สหรัฐ ส่วนตัวเลขที่ต่ำกว่าถือเป็นลบ"},
    {"title.US_UNEMP", "อัตราการว่างงาน"},
    {"content.US_UNEMP", "สัดส่วนของกำลังแรงงานทั้งหมดที่ว่างงานและกำลังหางานอย่างจริงจังในเดือนก่อนหน้า อัตราที่ต่ำกว่าคาดช่วยหนุนค่าเงิน"},
    {"title.US_CPI", "ดัชนีราคาผู้บริโภค (รายปี)"},
    {"content.US_CPI", "การเปลี่ยนแปลงของราคาสินค้าและบริการที่ผู้บริโภคซื้อเทียบกับเดือนเดียวกันของปีก่อน เป็นมาตรวัดเงินเฟ้อหลักที่ธนาคารกลางสหรัฐฯ เฝ้าติดตาม"},
    {"title.US_CLAIMS", "จำนวนผู้ขอรับสวัสดิการว่างงานครั้งแรก"},
    {"content.US_CLAIMS", "จำนวนผู้ที่ยื่นขอประกันการว่างงานเป็นครั้งแรกในสัปดาห์ที่ผ่านมา จำนวนที่น้อยกว่าคาดชี้ว่าตลาดแรงงานแข็งแกร่งขึ้น"},
    {"title.US_CRUDE", "สต็อกน้ำมันดิบ EIA"},
    {"content.US_CRUDE", "การเปลี่ยนแปลงของจำนวนบาร์เรลน้ำมันดิบที่บริษัทเอกชนถือครองในสัปดาห์ที่ผ่านมา ตามรายงานของสำนักงานสารสนเทศด้านพลังงาน สต็อกที่ลดลงมักดันราคาน้ำมันให้สูงขึ้น"},
    {"title.US_RETAIL", "ยอดค้าปลีก (รายเดือน)"},
    {"content.US_RETAIL", "การเปลี่ยนแปลงของมูลค่ายอดขายรวมในระดับค้าปลีก เป็นมาตรวัดหลักของการใช้จ่ายของผู้บริโภค ซึ่งคิดเป็นส่วนใหญ่ของกิจกรรมทางเศรษฐกิจทั้งหมด"},
    {"title.US_ISM", "ดัชนี PMI ภาคการผลิต ISM"},
    {"content.US_ISM", "การสำรวจผู้จัดการฝ่ายจัดซื้อในภาคการผลิต ค่าที่สูงกว่า 50 แสดงถึงการขยายตัว ต่ำกว่า 50 แสดงถึงการหดตัว"},
    {"title.US_API", "สต็อกน้ำมันดิบรายสัปดาห์ API"},
    {"content.US_API", "ตัวเลขของสถาบันปิโตรเลียมอเมริกันเกี่ยวกับการเปลี่ยนแปลงของสต็อกน้ำมันดิบเชิงพาณิชย์ในสัปดาห์ที่ผ่านมา เผยแพร่ก่อนตัวเลขของทางการหนึ่งวัน"},
    {"title.US_MBA", "การยื่นขอสินเชื่อที่อยู่อาศัย MBA"},
    {"content.US_MBA", "การเปลี่ยนแปลงของจำนวนคำขอสินเชื่อที่อยู่อาศัยใหม่ในสัปดาห์ที่ผ่านมา ตามข้อมูลของสมาคมนายธนาคารสินเชื่อที่อยู่อาศัย"},
    {"title.US_BILL", "การประมูลตั๋วเงินคลังอายุ 3 เดือน"},
    {"content.US_BILL", "อัตราผลตอบแทนเฉลี่ยของตั๋วเงินคลังอายุสามเดือนที่กระทรวงการคลังสหรัฐฯ นำออกประมูล"},
    {"title.US_RIGS", "จำนวนแท่นขุดเจาะน้ำมัน Baker Hughes"},
    {"content.US_RIGS", "จำนวนแท่นขุดเจาะน้ำมันที่ทำงานอยู่ในสหรัฐอเมริกาในสัปดาห์ที่ผ่านมา เป็นสัญญาณแรกของการผลิตน้ำมันในอนาคต"},
    {"title.US_FED", "การตัดสินใจอัตราดอกเบี้ยของเฟด"},
    {"content.US_FED", "อัตราที่คณะกรรมการนโยบายการเงินของธนาคารกลางสหรัฐฯ (FOMC) ให้ธนาคารกู้ยืมเงินระหว่างกันข้ามคืน การตัดสินใจเรื่องอัตราดอกเบี้ยส่งผลต่อทุกคู่เงินดอลลาร์สหรัฐ"},
    {"title.EU_CPI", "ดัชนีราคาผู้บริโภคยูโรโซน (รายปี เบื้องต้น)"},
    {"content.EU_CPI", "ประมาณการแรกของการเปลี่ยนแปลงราคาผู้บริโภคทั่วยูโรโซนเทียบกับปีก่อน เผยแพร่โดยยูโรสแตต"},
    {"title.EU_ECB", "การตัดสินใจอัตราดอกเบี้ยของ ECB"},
    {"content.EU_ECB", "อัตราดอกเบี้ยของการรีไฟแนนซ์หลักของธนาคารกลางยุโรป ซึ่งคณะผู้ว่าการเป็นผู้ตัดสินใจ"},
    {"title.DE_ZEW", "ดัชนีความเชื่อมั่นทางเศรษฐกิจ ZEW"},
    {"content.DE_ZEW", "การสำรวจนักลงทุนสถาบันและนักวิเคราะห์เกี่ยวกับมุมมองเศรษฐกิจของเยอรมนีในอีกหกเดือนข้างหน้า"},
    {"title.DE_IFO", "ดัชนีบรรยากาศทางธุรกิจ Ifo"},
    {"content.DE_IFO", "การสำรวจธุรกิจในเยอรมนีราว 9,000 แห่งเกี่ยวกับสภาพปัจจุบันและความคาดหวังของพวกเขา"},
    {"title.GB_CPI", "ดัชนีราคาผู้บริโภค (รายปี)"},
    {"content.GB_CPI", "การเปลี่ยนแปลงของราคาผู้บริโภคในสหราชอาณาจักรเทียบกับเดือนเดียวกันของปีก่อน เผยแพร่โดยสำนักงานสถิติแห่งชาติ"},
    {"title.GB_CLAIM", "การเปลี่ยนแปลงจำนวนผู้ขอรับสวัสดิการว่างงาน"},
    {"content.GB_CLAIM", "การเปลี่ยนแปลงของจำนวนผู้ขอรับสวัสดิการที่เกี่ยวกับการว่างงานในเดือนก่อนหน้า"},
    {"title.JP_CPI", "ดัชนีราคาผู้บริโภคพื้นฐานโตเกียว (รายปี)"},
    {"content.JP_CPI", "การเปลี่ยนแปลงของราคาผู้บริโภคในโตเกียว ไม่รวมอาหารสด เป็นสัญญาณแรกของเงินเฟ้อทั่วประเทศ"},
    {"title.JP_BONDS", "การลงทุนในพันธบัตรต่างประเทศ"},
    {"content.JP_BONDS", "กระแสการลงทุนของญี่ปุ่นในพันธบัตรต่างประเทศในสัปดาห์ที่ผ่านมา หน่วยเป็นพันล้านเยน"},
    {"title.CN_PMI", "ดัชนี PMI ภาคการผลิต Caixin"},
    {"content.CN_PMI", "การสำรวจผู้จัดการฝ่ายจัดซื้อของผู้ผลิตเอกชนในจีน ค่าที่สูงกว่า 50 หมายถึงการขยายตัว"},
    {"title.AU_EMP", "การเปลี่ยนแปลงการจ้างงาน"},
    {"content.AU_EMP", "การเปลี่ยนแปลงของจำนวนผู้มีงานทำในออสเตรเลียในเดือนก่อนหน้า"},
    {"title.CA_EMP", "การเปลี่ยนแปลงการจ้างงาน"},
    {"content.CA_EMP", "การเปลี่ยนแปลงของจำนวนผู้มีงานทำในแคนาดาในเดือนก่อนหน้า"},
    {"title.NZ_GDT", "ดัชนีราคา GDT"},
    {"content.NZ_GDT", "การเปลี่ยนแปลงของราคาเฉลี่ยผลิตภัณฑ์นมที่ขายในการประมูล Global Dairy Trade ซึ่งเป็นสินค้าส่งออกที่ใหญ่ที่สุดของนิวซีแลนด์"},
    {"country.US", "สหรัฐอเมริกา"},
    {"country.EU", "ยูโรโซน"},
    {"country.DE", "เยอรมนี"},
    {"country.GB", "สหราชอาณาจักร"},
    {"country.JP", "ญี่ปุ่น"},
    {"country.CN", "จีน"},
    {"country.AU", "ออสเตรเลีย"},
    {"country.CA", "แคนาดา"},
    {"country.NZ", "นิวซีแลนด์"},
    {"level.1", "ต่ำ"},
    {"level.2", "ปานกลาง"},
    {"level.3", "สูง"},
    {"message.noEvent", "ไม่มีเหตุการณ์นี้"},
    {"message.passed", "เวลาของการแจ้งเตือนนี้ผ่านไปแล้ว"},
    {"message.notStored", "ไม่สามารถบันทึกการแจ้งเตือนได้"},
    {"message.unknownType", "ไม่รู้จักประเภทการแจ้งเตือนนี้"},
};

// de
const CalendarText kDeTexts[] = {
    {"title.US_NFP", "Beschäftigung außerhalb der Landwirtschaft"},
    {"content.US_NFP", "Die Veränderung der Zahl der Beschäftigten im Vormonat, ohne die Landwirtschaft. Die Schaffung von Arbeitsplätzen ist der wichtigste Frühindikator der Konsumausgaben. Veröffentlicht vom US-Arbeitsministerium (Bureau of Labor Statistics). Ein Wert über der Prognose gilt als positiv für den US-Dollar, einer darunter als negativ."},
    {"title.US_UNEMP", "Arbeitslosenquote"},
    {"content.US_UNEMP", "Der Anteil der Erwerbspersonen, die im Vormonat arbeitslos waren und aktiv Arbeit suchten. Eine niedrigere Quote als erwartet stützt die Währung."},
    {"title.US_CPI", "Verbraucherpreisindex (Jahr)"},
    {"content.US_CPI", "Die Veränderung der Preise der von Verbrauchern gekauften Waren und Dienstleistungen gegenüber dem Vorjahresmonat, das wichtigste Maß der Inflation, auf das die US-Notenbank achtet."},
    {"title.US_CLAIMS", "Erstanträge auf Arbeitslosenhilfe"},
    {"content.US_CLAIMS", "Die Zahl der Personen, die in der vergangenen Woche erstmals Arbeitslosenunterstützung beantragt haben. Weniger Anträge als erwartet deuten auf einen stärkeren Arbeitsmarkt hin."},
    {"title.US_CRUDE", "EIA Rohöllagerbestände"},
    {"content.US_CRUDE", "Die Veränderung der Zahl der Barrel Rohöl, die gewerbliche Unternehmen in der vergangenen Woche lagerten, laut der Energy Information Administration. Ein Lagerabbau hebt meist die Ölpreise."},
    {"title.US_RETAIL", "Einzelhandelsumsätze (Monat)"},
    {"content.US_RETAIL", "Die Veränderung des Gesamtwerts der Umsätze im Einzelhandel. Die Einzelhandelsumsätze sind das wichtigste Maß der Konsumausgaben, die den größten Teil der gesamten Wirtschaftsleistung ausmachen."},
    {"title.US_ISM", "ISM Einkaufsmanagerindex Industrie"},
    {"content.US_ISM", "Eine Umfrage unter Einkaufsmanagern der Industrie. Ein Wert über 50 zeigt Wachstum an, einer unter 50 Schrumpfung."},
    {"title.US_API", "API wöchentliche Rohölbestände"},
    {"content.US_API", "Die Erhebung des American Petroleum Institute zur Veränderung der gewerblichen Rohölbestände in der vergangenen Woche, einen Tag vor der Zahl der Regierung veröffentlicht."},
    {"title.US_MBA", "MBA Hypothekenanträge"},
    {"content.US_MBA", "Die Veränderung der Zahl neuer Anträge auf Hypotheken in der vergangenen Woche, erhoben von der Mortgage Bankers Association."},
    {"title.US_BILL", "Auktion 3-monatiger Schatzwechsel"},
    {"content.US_BILL", "Die durchschnittliche Rendite der dreimonatigen Schatzwechsel, die das US-Finanzministerium versteigert."},
    {"title.US_RIGS", "Baker Hughes Ölbohranlagen"},
    {"content.US_RIGS", "Die Zahl der aktiven Ölbohranlagen in den Vereinigten Staaten in der vergangenen Woche, ein früher Hinweis auf die künftige Ölförderung."},
    {"title.US_FED", "Zinsentscheidung der Fed"},
    {"content.US_FED", "Der Zinssatz, zu dem Banken einander nach Vorgabe des Offenmarktausschusses der US-Notenbank (FOMC) Guthaben über Nacht leihen. Zinsentscheidungen bewegen jedes US-Dollar-Paar."},
    {"title.EU_CPI", "Verbraucherpreisindex Eurozone (Jahr, vorläufig)"},
    {"content.EU_CPI", "Die erste Schätzung der Veränderung der Verbraucherpreise im Euroraum gegenüber dem Vorjahr, veröffentlicht von Eurostat."},
    {"title.EU_ECB", "EZB-Zinsentscheidung"},
    {"content.EU_ECB", "Der Zinssatz der Hauptrefinanzierungsgeschäfte der Europäischen Zentralbank, beschlossen vom EZB-Rat."},
    {"title.DE_ZEW", "ZEW-Konjunkturerwartungen"},
    {"content.DE_ZEW", "Eine Umfrage unter institutionellen Anlegern und Analysten zu ihren Konjunkturerwartungen für Deutschland in den nächsten sechs Monaten."},
    {"title.DE_IFO", "Ifo-Geschäftsklimaindex"},
    {"content.DE_IFO", "Eine Umfrage unter rund 9.000 deutschen Unternehmen zu ihrer aktuellen Lage und ihren Erwartungen."},
    {"title.GB_CPI", "Verbraucherpreisindex (Jahr)"},
    {"content.GB_CPI", "Die Veränderung der Verbraucherpreise im Vereinigten Königreich gegenüber dem Vorjahresmonat, veröffentlicht vom Office for National Statistics."},
    {"title.GB_CLAIM", "Veränderung der Antragsteller auf Arbeitslosenhilfe"},
    {"content.GB_CLAIM", "Die Veränderung der Zahl der Personen, die im Vormonat Leistungen wegen Arbeitslosigkeit bezogen."},
    {"title.JP_CPI", "Kern-Verbraucherpreisindex Tokio (Jahr)"},
    {"content.JP_CPI", "Die Veränderung der Verbraucherpreise in Tokio ohne frische Lebensmittel, ein früher Hinweis auf die landesweite Inflation."},
    {"title.JP_BONDS", "Käufe ausländischer Anleihen"},
    {"content.JP_BONDS", "Der Zufluss japanischer Anlagen in ausländische Anleihen in der vergangenen Woche, in Milliarden Yen."},
    {"title.CN_PMI", "Caixin Einkaufsmanagerindex Industrie"},
    {"content.CN_PMI", "Eine Umfrage unter Einkaufsmanagern privater chinesischer Industrieunternehmen. Ein Wert über 50 bedeutet Wachstum."},
    {"title.AU_EMP", "Beschäftigungsänderung"},
    {"content.AU_EMP", "Die Veränderung der Zahl der Erwerbstätigen in Australien im Vormonat."},
    {"title.CA_EMP", "Beschäftigungsänderung"},
    {"content.CA_EMP", "Die Veränderung der Zahl der Erwerbstätigen in Kanada im Vormonat."},
    {"title.NZ_GDT", "GDT-Preisindex"},
    {"content.NZ_GDT", "Die Veränderung des Durchschnittspreises der Milchprodukte, die auf der Auktion Global Dairy Trade verkauft werden, Neuseelands größtem Exportgut."},
    {"country.US", "Vereinigte Staaten"},
    {"country.EU", "Euroraum"},
    {"country.DE", "Deutschland"},
    {"country.GB", "Vereinigtes Königreich"},
    {"country.JP", "Japan"},
    {"country.CN", "China"},
    {"country.AU", "Australien"},
    {"country.CA", "Kanada"},
    {"country.NZ", "Neuseeland"},
    {"level.1", "Niedrig"},
    {"level.2", "Mittel"},
    {"level.3", "Hoch"},
    {"message.noEvent", "Diesen Termin gibt es nicht"},
    {"message.passed", "Der Zeitpunkt dieser Erinnerung ist vorbei"},
    {"message.notStored", "Die Erinnerung konnte nicht gespeichert werden"},
    {"message.unknownType", "Unbekannte Art der Erinnerung"},
};

// it
const CalendarText kItTexts[] = {
    {"title.US_NFP", "Buste paga del settore non agricolo"},
    {"content.US_NFP", "La variazione del numero di occupati nel mese precedente, escluso il settore agricolo. La creazione di posti di lavoro è il principale indicatore anticipatore della spesa dei consumatori. Pubblicato dall'Ufficio di statistica del lavoro degli Stati Uniti. Un dato superiore alle previsioni è considerato positivo per il dollaro statunitense, uno inferiore negativo."},
    {"title.US_UNEMP", "Tasso di disoccupazione"},
    {"content.US_UNEMP", "La quota della forza lavoro disoccupata e in cerca attiva di lavoro nel mese precedente. Un tasso più basso del previsto sostiene la valuta."},
    {"title.US_CPI", "IPC (annuale)"},
    {"content.US_CPI", "La variazione dei prezzi dei beni e servizi acquistati dai consumatori rispetto allo stesso mese dell'anno precedente, la misura principale dell'inflazione seguita dalla Federal Reserve."},
    {"title.US_CLAIMS", "Richieste iniziali di sussidio di disoccupazione"},
    {"content.US_CLAIMS", "Il numero di persone che hanno chiesto per la prima volta il sussidio di disoccupazione nella settimana precedente. Meno richieste del previsto indicano un mercato del lavoro più solido."},
    {"title.US_CRUDE", "Scorte di petrolio greggio EIA"},
    {"content.US_CRUDE", "La variazione del numero di barili di petrolio greggio detenuti dalle imprese commerciali nella settimana precedente, secondo la Energy Information Administration. Un calo delle scorte di solito fa salire i prezzi del petrolio."},
    {"title.US_RETAIL", "Vendite al dettaglio (mensile)"},
    {"content.US_RETAIL", "La variazione del valore totale delle vendite al dettaglio. È la misura principale della spesa dei consumatori, che rappresenta la maggior parte dell'attività economica."},
    {"title.US_ISM", "PMI manifatturiero ISM"},
    {"content.US_ISM", "Un sondaggio tra i responsabili degli acquisti del settore manifatturiero. Un valore superiore a 50 indica espansione, inferiore a 50 contrazione."},
    {"title.US_API", "Scorte settimanali di greggio API"},
    {"content.US_API", "Il conteggio dell'American Petroleum Institute della variazione delle scorte commerciali di petrolio greggio nella settimana precedente, pubblicato un giorno prima del dato governativo."},
    {"title.US_MBA", "Richieste di mutuo MBA"},
    {"content.US_MBA", "La variazione del numero di nuove richieste di mutuo nella settimana precedente, rilevata dalla Mortgage Bankers Association."},
    {"title.US_BILL", "Asta di titoli di Stato a 3 mesi"},
    {"content.US_BILL", "Il rendimento medio dei titoli del Tesoro a tre mesi messi all'asta dal Tesoro degli Stati Uniti."},
    {"title.US_RIGS", "Numero di trivelle petrolifere Baker Hughes"},
    {"content.US_RIGS", "Il numero di trivelle petrolifere attive negli Stati Uniti nella settimana precedente, un primo segnale della produzione di petrolio futura."},
    {"title.US_FED", "Decisione sui tassi della Fed"},
    {"content.US_FED", "Il tasso al quale il Federal Open Market Committee consente alle banche di prestarsi fondi a vicenda overnight. Le decisioni sui tassi muovono tutte le coppie del dollaro statunitense."},
    {"title.EU_CPI", "IPC dell'Eurozona (annuale, stima flash)"},
    {"content.EU_CPI", "La prima stima della variazione dei prezzi al consumo nell'area dell'euro rispetto all'anno precedente, pubblicata da Eurostat."},
    {"title.EU_ECB", "Decisione sui tassi della BCE"},
    {"content.EU_ECB", "Il tasso sulle operazioni di rifinanziamento principali della Banca centrale europea, deciso dal suo Consiglio direttivo."},
    {"title.DE_ZEW", "Sentimento economico ZEW"},
    {"content.DE_ZEW", "Un sondaggio tra investitori istituzionali e analisti sulle prospettive economiche della Germania a sei mesi."},
    {"title.DE_IFO", "Clima aziendale Ifo"},
    {"content.DE_IFO", "Un sondaggio tra circa 9.000 imprese tedesche sulla situazione attuale e sulle loro aspettative."},
    {"title.GB_CPI", "IPC (annuale)"},
    {"content.GB_CPI", "La variazione dei prezzi al consumo nel Regno Unito rispetto allo stesso mese dell'anno precedente, pubblicata dall'Office for National Statistics."},
    {"title.GB_CLAIM", "Variazione dei richiedenti sussidi di disoccupazione"},
    {"content.GB_CLAIM", "La variazione del numero di persone che hanno richiesto sussidi legati alla disoccupazione nel mese precedente."},
    {"title.JP_CPI", "IPC core di Tokyo (annuale)"},
    {"content.JP_CPI", "La variazione dei prezzi al consumo a Tokyo, esclusi gli alimenti freschi, una prima lettura dell'inflazione nazionale."},
    {"title.JP_BONDS", "Investimenti in obbligazioni estere"},
    {"content.JP_BONDS", "Il flusso degli investimenti giapponesi in obbligazioni estere nella settimana precedente, in miliardi di yen."},
    {"title.CN_PMI", "PMI manifatturiero Caixin"},
    {"content.CN_PMI", "Un sondaggio tra i responsabili degli acquisti delle imprese manifatturiere private cinesi. Un valore superiore a 50 indica espansione."},
    {"title.AU_EMP", "Variazione dell'occupazione"},
    {"content.AU_EMP", "La variazione del numero di occupati in Australia nel mese precedente."},
    {"title.CA_EMP", "Variazione dell'occupazione"},
    {"content.CA_EMP", "La variazione del numero di occupati in Canada nel mese precedente."},
    {"title.NZ_GDT", "Indice dei prezzi GDT"},
    {"content.NZ_GDT", "La variazione del prezzo medio dei prodotti caseari venduti all'asta Global Dairy Trade, la principale esportazione della Nuova Zelanda."},
    {"country.US", "Stati Uniti"},
    {"country.EU", "Eurozona"},
    {"country.DE", "Germania"},
    {"country.GB", "Regno Unito"},
    {"country.JP", "Giappone"},
    {"country.CN", "Cina"},
    {"country.AU", "Australia"},
    {"country.CA", "Canada"},
    {"country.NZ", "Nuova Zelanda"},
    {"level.1", "Bassa"},
    {"level.2", "Media"},
    {"level.3", "Alta"},
    {"message.noEvent", "Questo evento non esiste"},
    {"message.passed", "L'ora di questo promemoria è già passata"},
    {"message.notStored", "Non è stato possibile salvare il promemoria"},
    {"message.unknownType", "Tipo di promemoria sconosciuto"},
};

// es
const CalendarText kEsTexts[] = {
    {"title.US_NFP", "Nóminas no agrícolas"},
    {"content.US_NFP", "La variación del número de personas empleadas durante el mes anterior, sin contar el sector agrícola. La creación de empleo es el principal indicador adelantado del gasto de los consumidores. La publica la Oficina de Estadísticas Laborales de EE. UU. Un dato superior a la previsión se considera positivo para el dólar estadounidense, y uno inferior, negativo."},
    {"title.US_UNEMP", "Tasa de desempleo"},
    {"content.US_UNEMP", "El porcentaje de la población activa que estuvo desempleada y buscó empleo activamente durante el mes anterior. Una tasa más baja de lo previsto favorece a la divisa."},
    {"title.US_CPI", "IPC (anual)"},
    {"content.US_CPI", "La variación del precio de los bienes y servicios que compran los consumidores respecto al mismo mes del año anterior, la principal medida de la inflación que sigue la Reserva Federal."},
    {"title.US_CLAIMS", "Peticiones iniciales de subsidio por desempleo"},
    {"content.US_CLAIMS", "El número de personas que solicitaron por primera vez el subsidio por desempleo durante la semana anterior. Menos solicitudes de lo previsto apuntan a un mercado laboral más sólido."},
    {"title.US_CRUDE", "Inventarios de petróleo crudo de la EIA"},
    {"content.US_CRUDE", "La variación del número de barriles de petróleo crudo en manos de empresas comerciales durante la semana anterior, según la Administración de Información Energética. Una caída de las reservas suele impulsar los precios del petróleo."},
    {"title.US_RETAIL", "Ventas minoristas (mensual)"},
    {"content.US_RETAIL", "La variación del valor total de las ventas en el comercio minorista. Es el principal indicador del gasto de los consumidores, que representa la mayor parte de la actividad económica."},
    {"title.US_ISM", "PMI manufacturero del ISM"},
    {"content.US_ISM", "Una encuesta a los gerentes de compras del sector manufacturero. Un dato superior a 50 indica expansión; uno inferior a 50, contracción."},
    {"title.US_API", "Reservas semanales de crudo del API"},
    {"content.US_API", "El recuento del Instituto Americano del Petróleo de la variación de las reservas comerciales de petróleo crudo durante la semana anterior, publicado un día antes que el dato oficial."},
    {"title.US_MBA", "Solicitudes de hipotecas de la MBA"},
    {"content.US_MBA", "La variación del número de nuevas solicitudes de hipotecas durante la semana anterior, según la Asociación de Banqueros Hipotecarios."},
    {"title.US_BILL", "Subasta de letras del Tesoro a 3 meses"},
    {"content.US_BILL", "La rentabilidad media de las letras a tres meses que subasta el Tesoro de EE. UU."},
    {"title.US_RIGS", "Plataformas petrolíferas activas de Baker Hughes"},
    {"content.US_RIGS", "El número de plataformas petrolíferas activas en Estados Unidos durante la semana anterior, una señal temprana de la producción futura de petróleo."},
    {"title.US_FED", "Decisión de tipos de interés de la Fed"},
    {"content.US_FED", "El tipo al que el Comité Federal de Mercado Abierto permite que los bancos se presten saldos entre sí a un día. Las decisiones de tipos mueven todos los pares del dólar estadounidense."},
    {"title.EU_CPI", "IPC de la zona euro (anual, preliminar)"},
    {"content.EU_CPI", "La primera estimación de la variación de los precios de consumo en la zona euro respecto al año anterior, publicada por Eurostat."},
    {"title.EU_ECB", "Decisión de tipos de interés del BCE"},
    {"content.EU_ECB", "El tipo de las operaciones principales de financiación del Banco Central Europeo, decidido por su Consejo de Gobierno."},
    {"title.DE_ZEW", "Sentimiento económico ZEW"},
    {"content.DE_ZEW", "Una encuesta a inversores institucionales y analistas sobre sus perspectivas económicas para Alemania a seis meses."},
    {"title.DE_IFO", "Clima empresarial Ifo"},
    {"content.DE_IFO", "Una encuesta a unas 9.000 empresas alemanas sobre su situación actual y sus expectativas."},
    {"title.GB_CPI", "IPC (anual)"},
    {"content.GB_CPI", "La variación de los precios de consumo en el Reino Unido respecto al mismo mes del año anterior, publicada por la Oficina Nacional de Estadística."},
    {"title.GB_CLAIM", "Variación de solicitantes de subsidio por desempleo"},
    {"content.GB_CLAIM", "La variación del número de personas que solicitaron prestaciones por desempleo durante el mes anterior."},
    {"title.JP_CPI", "IPC subyacente de Tokio (anual)"},
    {"content.JP_CPI", "La variación de los precios de consumo en Tokio, sin los alimentos frescos, un primer indicio de la inflación nacional."},
    {"title.JP_BONDS", "Inversión en bonos extranjeros"},
    {"content.JP_BONDS", "El flujo de inversión japonesa en bonos extranjeros durante la semana anterior, en miles de millones de yenes."},
    {"title.CN_PMI", "PMI manufacturero Caixin"},
    {"content.CN_PMI", "Una encuesta a los gerentes de compras de fabricantes privados chinos. Un dato superior a 50 significa expansión."},
    {"title.AU_EMP", "Variación del empleo"},
    {"content.AU_EMP", "La variación del número de personas empleadas en Australia durante el mes anterior."},
    {"title.CA_EMP", "Variación del empleo"},
    {"content.CA_EMP", "La variación del número de personas empleadas en Canadá durante el mes anterior."},
    {"title.NZ_GDT", "Índice de precios GDT"},
    {"content.NZ_GDT", "La variación del precio medio de los productos lácteos vendidos en la subasta Global Dairy Trade, la mayor exportación de Nueva Zelanda."},
    {"country.US", "Estados Unidos"},
    {"country.EU", "Zona euro"},
    {"country.DE", "Alemania"},
    {"country.GB", "Reino Unido"},
    {"country.JP", "Japón"},
    {"country.CN", "China"},
    {"country.AU", "Australia"},
    {"country.CA", "Canadá"},
    {"country.NZ", "Nueva Zelanda"},
    {"level.1", "Baja"},
    {"level.2", "Media"},
    {"level.3", "Alta"},
    {"message.noEvent", "Este evento no existe"},
    {"message.passed", "La hora de este recordatorio ya ha pasado"},
    {"message.notStored", "No se ha podido guardar el recordatorio"},
    {"message.unknownType", "Tipo de recordatorio desconocido"},
};

// hi
const CalendarText kHiTexts[] = {
    {"title.US_NFP", "गैर-कृषि पेरोल"},
    {"content.US_NFP", "पिछले महीने कृषि क्षेत्र को छोड़कर रोज़गार पाने वाले लोगों की संख्या में बदलाव। रोज़गार सृजन उपभोक्ता ख़र्च का सबसे अहम अग्रणी संकेतक है। इसे अमेरिकी श्रम सांख्यिकी ब्यूरो जारी करता है। अनुमान से ऊपर का आँकड़ा अमेरिकी डॉलर के लिए सकारात्मक और नीचे का आँकड़ा नकारात्मक माना जाता है।"},
    {"title.US_UNEMP", "बेरोज़गारी दर"},
    {"content.US_UNEMP", "कुल श्रम बल का वह हिस्सा जो पिछले महीने बेरोज़गार था और सक्रिय रूप से काम ढूँढ रहा था। अनुमान से कम दर मुद्रा को सहारा देती है।"},
    {"title.US_CPI", "उपभोक्ता मूल्य सूचकांक (वार्षिक)"},
    {"content.US_CPI", "उपभोक्ताओं द्वारा ख़रीदी गई वस्तुओं और सेवाओं की क़ीमतों में पिछले साल के उसी महीने की तुलना में बदलाव, महँगाई का वह मुख्य पैमाना जिस पर फ़ेडरल रिज़र्व नज़र रखता है।"},
    {"title.US_CLAIMS", "शुरुआती बेरोज़गारी दावे"},
    {"content.US_CLAIMS", "पिछले सप्ताह पहली बार बेरोज़गारी बीमा के लिए आवेदन करने वाले लोगों की संख्या। अनुमान से कम दावे मज़बूत श्रम बाज़ार की ओर इशारा करते हैं।"},
    {"title.US_CRUDE", "ईआईए कच्चे तेल का भंडार"},
    {"content.US_CRUDE", "ऊर्जा सूचना प्रशासन (EIA) के अनुसार पिछले सप्ताह वाणिज्यिक कंपनियों के पास रखे कच्चे तेल के बैरल की संख्या में बदलाव। भंडार घटने से आम तौर पर तेल की क़ीमतें बढ़ती हैं।"},
    {"title.US_RETAIL", "खुदरा बिक्री (मासिक)"},
    {"content.US_RETAIL", "खुदरा स्तर पर कुल बिक्री के मूल्य में बदलाव। यह उपभोक्ता ख़र्च का मुख्य पैमाना है, जो कुल आर्थिक गतिविधि का सबसे बड़ा हिस्सा है।"},
    {"title.US_ISM", "आईएसएम विनिर्माण पीएमआई"},
    {"content.US_ISM", "विनिर्माण उद्योग के क्रय प्रबंधकों का सर्वेक्षण। 50 से ऊपर का आँकड़ा विस्तार और 50 से नीचे का संकुचन दिखाता है।"},
    {"title.US_API", "एपीआई साप्ताहिक कच्चे तेल का भंडार"},
    {"content.US_API", "अमेरिकन पेट्रोलियम इंस्टीट्यूट द्वारा पिछले सप्ताह वाणिज्यिक कच्चे तेल के भंडार में बदलाव की गिनती, जो सरकारी आँकड़े से एक दिन पहले जारी होती है।"},
    {"title.US_MBA", "एमबीए बंधक आवेदन"},
    {"content.US_MBA", "मॉर्गेज बैंकर्स एसोसिएशन के अनुसार पिछले सप्ताह बंधक ऋण के नए आवेदनों की संख्या में बदलाव।"},
    {"title.US_BILL", "3-महीने के ट्रेज़री बिल की नीलामी"},
    {"content.US_BILL", "अमेरिकी ट्रेज़री द्वारा नीलाम किए गए तीन महीने के ट्रेज़री बिलों पर औसत प्रतिफल।"},
    {"title.US_RIGS", "बेकर ह्यूज़ तेल रिग की संख्या"},
    {"content.US_RIGS", "पिछले सप्ताह संयुक्त राज्य अमेरिका में सक्रिय तेल रिगों की संख्या, जो भविष्य के तेल उत्पादन का शुरुआती संकेत है।"},
    {"title.US_FED", "फ़ेड ब्याज दर निर्णय"},
    {"content.US_FED", "वह दर जिस पर फ़ेडरल ओपन मार्केट कमेटी बैंकों को एक-दूसरे को रातभर के लिए धन उधार देने देती है। ब्याज दर के निर्णय हर अमेरिकी डॉलर जोड़ी को प्रभावित करते हैं।"},
    {"title.EU_CPI", "यूरोज़ोन उपभोक्ता मूल्य सूचकांक (वार्षिक, प्रारंभिक)"},
    {"content.EU_CPI", "यूरो क्षेत्र में उपभोक्ता क़ीमतों में पिछले साल की तुलना में बदलाव का पहला अनुमान, जिसे यूरोस्टैट जारी करता है।"},
    {"title.EU_ECB", "ईसीबी ब्याज दर निर्णय"},
    {"content.EU_ECB", "यूरोपीय केंद्रीय बैंक के मुख्य पुनर्वित्त परिचालनों की दर, जिसे उसकी गवर्निंग काउंसिल तय करती है।"},
    {"title.DE_ZEW", "ZEW आर्थिक धारणा सूचकांक"},
    {"content.DE_ZEW", "संस्थागत निवेशकों और विश्लेषकों का सर्वेक्षण, जिसमें जर्मनी के अगले छह महीनों के आर्थिक परिदृश्य पर उनकी राय ली जाती है।"},
    {"title.DE_IFO", "Ifo कारोबारी माहौल सूचकांक"},
    {"content.DE_IFO", "लगभग 9,000 जर्मन कंपनियों का सर्वेक्षण, जिसमें मौजूदा हालात और उनकी अपेक्षाओं के बारे में पूछा जाता है।"},
    {"title.GB_CPI", "उपभोक्ता मूल्य सूचकांक (वार्षिक)"},
    {"content.GB_CPI", "यूनाइटेड किंगडम में उपभोक्ता क़ीमतों में पिछले साल के उसी महीने की तुलना में बदलाव, जिसे राष्ट्रीय सांख्यिकी कार्यालय जारी करता है।"},
    {"title.GB_CLAIM", "बेरोज़गारी भत्ता दावेदारों में बदलाव"},
    {"content.GB_CLAIM", "पिछले महीने बेरोज़गारी से जुड़े लाभों का दावा करने वाले लोगों की संख्या में बदलाव।"},
    {"title.JP_CPI", "टोक्यो कोर उपभोक्ता मूल्य सूचकांक (वार्षिक)"},
    {"content.JP_CPI", "ताज़ा खाद्य पदार्थों को छोड़कर टोक्यो में उपभोक्ता क़ीमतों में बदलाव, जो राष्ट्रीय महँगाई का शुरुआती संकेत है।"},
    {"title.JP_BONDS", "विदेशी बॉन्ड में निवेश"},
    {"content.JP_BONDS", "पिछले सप्ताह विदेशी बॉन्ड में जापानी निवेश का प्रवाह, अरब येन में।"},
    {"title.CN_PMI", "काइशिन विनिर्माण पीएमआई"},
    {"content.CN_PMI", "चीन के निजी विनिर्माताओं के क्रय प्रबंधकों का सर्वेक्षण। 50 से ऊपर का अर्थ है विस्तार।"},
    {"title.AU_EMP", "रोज़गार में बदलाव"},
    {"content.AU_EMP", "पिछले महीने ऑस्ट्रेलिया में रोज़गार पाने वाले लोगों की संख्या में बदलाव।"},
    {"title.CA_EMP", "रोज़गार में बदलाव"},
    {"content.CA_EMP", "पिछले महीने कनाडा में रोज़गार पाने वाले लोगों की संख्या में बदलाव।"},
    {"title.NZ_GDT", "जीडीटी मूल्य सूचकांक"},
    {"content.NZ_GDT", "ग्लोबल डेयरी ट्रेड नीलामी में बेचे गए डेयरी उत्पादों की औसत क़ीमत में बदलाव, जो न्यूज़ीलैंड का सबसे बड़ा निर्यात है।"},
    {"country.US", "संयुक्त राज्य अमेरिका"},
    {"country.EU", "यूरो क्षेत्र"},
    {"country.DE", "जर्मनी"},
    {"country.GB", "यूनाइटेड किंगडम"},
    {"country.JP", "जापान"},
    {"country.CN", "चीन"},
    {"country.AU", "ऑस्ट्रेलिया"},
    {"country.CA", "कनाडा"},
    {"country.NZ", "न्यूज़ीलैंड"},
    {"level.1", "निम्न"},
    {"level.2", "मध्यम"},
    {"level.3", "उच्च"},
    {"message.noEvent", "ऐसी कोई घटना नहीं है"},
    {"message.passed", "इस रिमाइंडर का समय बीत चुका है"},
    {"message.notStored", "रिमाइंडर सहेजा नहीं जा सका"},
    {"message.unknownType", "अज्ञात रिमाइंडर प्रकार"},
};

// ms
const CalendarText kMsTexts[] = {
    {"title.US_NFP", "Gaji Bukan Pertanian"},
    {"content.US_NFP", "Perubahan bilangan orang yang bekerja pada bulan sebelumnya, tidak termasuk sektor pertanian. Penciptaan pekerjaan ialah penunjuk awal utama perbelanjaan pengguna. Diterbitkan oleh Biro Statistik Buruh A.S. Bacaan yang melebihi ramalan dianggap positif bagi dolar AS, manakala bacaan di bawahnya dianggap negatif."},
    {"title.US_UNEMP", "Kadar Pengangguran"},
    {"content.US_UNEMP", "Bahagian tenaga buruh yang menganggur dan giat mencari pekerjaan pada bulan sebelumnya. Kadar yang lebih rendah daripada jangkaan menyokong mata wang."},
    {"title.US_CPI", "IHP (Tahunan)"},
    {"content.US_CPI", "Perubahan harga barangan dan perkhidmatan yang dibeli pengguna berbanding bulan yang sama setahun sebelumnya, ukuran inflasi utama yang diperhatikan oleh Rizab Persekutuan."},
    {"title.US_CLAIMS", "Tuntutan Awal Pengangguran"},
    {"content.US_CLAIMS", "Bilangan orang yang memohon insurans pengangguran buat kali pertama dalam minggu lalu. Tuntutan yang lebih sedikit daripada jangkaan menunjukkan pasaran buruh yang lebih kukuh."},
    {"title.US_CRUDE", "Inventori Minyak Mentah EIA"},
    {"content.US_CRUDE", "Perubahan bilangan tong minyak mentah yang dipegang oleh syarikat komersial dalam minggu lalu, seperti yang dilaporkan oleh Pentadbiran Maklumat Tenaga. Susutan stok biasanya menaikkan harga minyak."},
    {"title.US_RETAIL", "Jualan Runcit (Bulanan)"},
    {"content.US_RETAIL", "Perubahan jumlah nilai jualan di peringkat runcit. Ia ialah ukuran utama perbelanjaan pengguna, yang merangkumi sebahagian besar aktiviti ekonomi."},
    {"title.US_ISM", "PMI Pembuatan ISM"},
    {"content.US_ISM", "Tinjauan pengurus pembelian dalam industri pembuatan. Bacaan melebihi 50 menunjukkan pengembangan, di bawah 50 penguncupan."},
    {"title.US_API", "Stok Minyak Mentah Mingguan API"},
    {"content.US_API", "Kiraan American Petroleum Institute tentang perubahan stok minyak mentah komersial dalam minggu lalu, diterbitkan sehari sebelum angka kerajaan."},
    {"title.US_MBA", "Permohonan Gadai Janji MBA"},
    {"content.US_MBA", "Perubahan bilangan permohonan baharu untuk pinjaman gadai janji dalam minggu lalu, menurut Mortgage Bankers Association."},
    {"title.US_BILL", "Lelongan Bil Perbendaharaan 3 Bulan"},
    {"content.US_BILL", "Hasil purata bil Perbendaharaan tiga bulan yang dilelong oleh Perbendaharaan A.S."},
    {"title.US_RIGS", "Bilangan Pelantar Minyak Baker Hughes"},
    {"content.US_RIGS", "Bilangan pelantar minyak yang aktif di Amerika Syarikat dalam minggu lalu, petanda awal pengeluaran minyak pada masa hadapan."},
    {"title.US_FED", "Keputusan Kadar Faedah Fed"},
    {"content.US_FED", "Kadar yang dibenarkan oleh Jawatankuasa Pasaran Terbuka Persekutuan bagi bank meminjamkan baki sesama sendiri semalaman. Keputusan kadar menggerakkan setiap pasangan dolar AS."},
    {"title.EU_CPI", "IHP Zon Euro (Tahunan, Awal)"},
    {"content.EU_CPI", "Anggaran pertama perubahan harga pengguna di seluruh kawasan euro berbanding setahun sebelumnya, diterbitkan oleh Eurostat."},
    {"title.EU_ECB", "Keputusan Kadar Faedah ECB"},
    {"content.EU_ECB", "Kadar operasi pembiayaan semula utama Bank Pusat Eropah, diputuskan oleh Majlis Pentadbirnya."},
    {"title.DE_ZEW", "Sentimen Ekonomi ZEW"},
    {"content.DE_ZEW", "Tinjauan pelabur institusi dan penganalisis tentang tinjauan ekonomi enam bulan mereka bagi Jerman."},
    {"title.DE_IFO", "Iklim Perniagaan Ifo"},
    {"content.DE_IFO", "Tinjauan kira-kira 9,000 perniagaan Jerman tentang keadaan semasa dan jangkaan mereka."},
    {"title.GB_CPI", "IHP (Tahunan)"},
    {"content.GB_CPI", "Perubahan harga pengguna di United Kingdom berbanding bulan yang sama setahun sebelumnya, diterbitkan oleh Pejabat Statistik Kebangsaan."},
    {"title.GB_CLAIM", "Perubahan Bilangan Penuntut Faedah Pengangguran"},
    {"content.GB_CLAIM", "Perubahan bilangan orang yang menuntut faedah berkaitan pengangguran pada bulan sebelumnya."},
    {"title.JP_CPI", "IHP Teras Tokyo (Tahunan)"},
    {"content.JP_CPI", "Perubahan harga pengguna di Tokyo, tidak termasuk makanan segar, bacaan awal inflasi negara."},
    {"title.JP_BONDS", "Pelaburan Bon Asing"},
    {"content.JP_BONDS", "Aliran pelaburan Jepun ke dalam bon asing dalam minggu lalu, dalam bilion yen."},
    {"title.CN_PMI", "PMI Pembuatan Caixin"},
    {"content.CN_PMI", "Tinjauan pengurus pembelian di pengeluar swasta China. Melebihi 50 bermakna pengembangan."},
    {"title.AU_EMP", "Perubahan Guna Tenaga"},
    {"content.AU_EMP", "Perubahan bilangan orang yang bekerja di Australia pada bulan sebelumnya."},
    {"title.CA_EMP", "Perubahan Guna Tenaga"},
    {"content.CA_EMP", "Perubahan bilangan orang yang bekerja di Kanada pada bulan sebelumnya."},
    {"title.NZ_GDT", "Indeks Harga GDT"},
    {"content.NZ_GDT", "Perubahan harga purata produk tenusu yang dijual di lelongan Global Dairy Trade, eksport terbesar New Zealand."},
    {"country.US", "Amerika Syarikat"},
    {"country.EU", "Kawasan Euro"},
    {"country.DE", "Jerman"},
    {"country.GB", "United Kingdom"},
    {"country.JP", "Jepun"},
    {"country.CN", "China"},
    {"country.AU", "Australia"},
    {"country.CA", "Kanada"},
    {"country.NZ", "New Zealand"},
    {"level.1", "Rendah"},
    {"level.2", "Sederhana"},
    {"level.3", "Tinggi"},
    {"message.noEvent", "Acara ini tidak wujud"},
    {"message.passed", "Masa peringatan ini telah berlalu"},
    {"message.notStored", "Peringatan tidak dapat disimpan"},
    {"message.unknownType", "Jenis peringatan tidak diketahui"},
};

// ko
const CalendarText kKoTexts[] = {
    {"title.US_NFP", "비농업 고용자 수"},
    {"content.US_NFP", "농업 부문을 제외한 전월 취업자 수의 변화입니다. 일자리 창출은 소비 지출의 가장 중요한 선행 지표입니다. 미국 노동통계국이 발표합니다. 예상치를 웃돌면 미국 달러에 긍정적, 밑돌면 부정적으로 받아들여집니다."},
    {"title.US_UNEMP", "실업률"},
    {"content.US_UNEMP", "전월에 일자리가 없으면서 적극적으로 구직 활동을 한 사람이 전체 경제활동인구에서 차지하는 비율입니다. 예상보다 낮은 실업률은 통화를 떠받칩니다."},
    {"title.US_CPI", "소비자물가지수(전년 대비)"},
    {"content.US_CPI", "소비자가 구입하는 상품과 서비스 가격의 전년 동월 대비 변화로, 연방준비제도가 주시하는 핵심 물가 지표입니다."},
    {"title.US_CLAIMS", "신규 실업수당 청구건수"},
    {"content.US_CLAIMS", "지난주 처음으로 실업보험을 신청한 사람의 수입니다. 청구건수가 예상보다 적으면 노동시장이 탄탄하다는 뜻입니다."},
    {"title.US_CRUDE", "EIA 원유 재고"},
    {"content.US_CRUDE", "미국 에너지정보청(EIA)이 발표하는, 지난주 민간 기업이 보유한 원유 재고(배럴)의 변화입니다. 재고가 줄면 대개 유가가 오릅니다."},
    {"title.US_RETAIL", "소매판매(전월 대비)"},
    {"content.US_RETAIL", "소매 단계 판매 총액의 변화입니다. 전체 경제 활동의 대부분을 차지하는 소비 지출을 보여 주는 핵심 지표입니다."},
    {"title.US_ISM", "ISM 제조업 구매관리자지수"},
    {"content.US_ISM", "제조업 구매 관리자를 대상으로 한 설문조사입니다. 50을 넘으면 경기 확장, 50 미만이면 경기 위축을 뜻합니다."},
    {"title.US_API", "API 주간 원유 재고"},
    {"content.US_API", "미국석유협회(API)가 집계한 지난주 민간 원유 재고의 변화로, 정부 통계보다 하루 먼저 발표됩니다."},
    {"title.US_MBA", "MBA 주택담보대출 신청건수"},
    {"content.US_MBA", "모기지은행협회(MBA)가 집계한 지난주 신규 주택담보대출 신청건수의 변화입니다."},
    {"title.US_BILL", "3개월물 국채 입찰"},
    {"content.US_BILL", "미국 재무부가 입찰에 부치는 3개월 만기 단기 국채의 평균 수익률입니다."},
    {"title.US_RIGS", "베이커휴즈 원유 시추공 수"},
    {"content.US_RIGS", "지난주 미국에서 가동 중인 원유 시추 설비의 수로, 앞으로의 원유 생산을 미리 보여 주는 지표입니다."},
    {"title.US_FED", "연준 금리 결정"},
    {"content.US_FED", "연방공개시장위원회(FOMC)가 정하는, 은행끼리 하루 동안 자금을 빌려주는 금리입니다. 금리 결정은 모든 미국 달러 통화쌍을 움직입니다."},
    {"title.EU_CPI", "유로존 소비자물가지수(전년 대비, 예비치)"},
    {"content.EU_CPI", "유로 지역 소비자물가의 전년 대비 변화에 대한 첫 추정치로, 유럽연합 통계청(유로스타트)이 발표합니다."},
    {"title.EU_ECB", "ECB 금리 결정"},
    {"content.EU_ECB", "유럽중앙은행(ECB)의 주요 재융자 금리로, 정책위원회가 결정합니다."},
    {"title.DE_ZEW", "ZEW 경기전망지수"},
    {"content.DE_ZEW", "기관 투자자와 애널리스트를 대상으로 향후 6개월 독일 경기 전망을 묻는 설문조사입니다."},
    {"title.DE_IFO", "Ifo 기업환경지수"},
    {"content.DE_IFO", "독일 기업 약 9,000곳을 대상으로 현재 상황과 향후 기대를 묻는 설문조사입니다."},
    {"title.GB_CPI", "소비자물가지수(전년 대비)"},
    {"content.GB_CPI", "영국 소비자물가의 전년 동월 대비 변화로, 영국 통계청(ONS)이 발표합니다."},
    {"title.GB_CLAIM", "실업수당 청구자 수 변화"},
    {"content.GB_CLAIM", "전월 실업 관련 수당을 청구한 사람 수의 변화입니다."},
    {"title.JP_CPI", "도쿄 근원 소비자물가지수(전년 대비)"},
    {"content.JP_CPI", "신선식품을 제외한 도쿄의 소비자물가 변화로, 전국 물가를 미리 보여 줍니다."},
    {"title.JP_BONDS", "해외 채권 투자"},
    {"content.JP_BONDS", "지난주 일본에서 해외 채권으로 흘러간 투자 규모로, 단위는 10억 엔입니다."},
    {"title.CN_PMI", "차이신 제조업 구매관리자지수"},
    {"content.CN_PMI", "중국 민간 제조업체의 구매 관리자를 대상으로 한 설문조사입니다. 50을 넘으면 경기 확장을 뜻합니다."},
    {"title.AU_EMP", "고용 변화"},
    {"content.AU_EMP", "전월 호주 취업자 수의 변화입니다."},
    {"title.CA_EMP", "고용 변화"},
    {"content.CA_EMP", "전월 캐나다 취업자 수의 변화입니다."},
    {"title.NZ_GDT", "GDT 가격지수"},
    {"content.NZ_GDT", "뉴질랜드 최대 수출품인 유제품이 글로벌 데어리 트레이드(GDT) 경매에서 팔린 평균 가격의 변화입니다."},
    {"country.US", "미국"},
    {"country.EU", "유로존"},
    {"country.DE", "독일"},
    {"country.GB", "영국"},
    {"country.JP", "일본"},
    {"country.CN", "중국"},
    {"country.AU", "호주"},
    {"country.CA", "캐나다"},
    {"country.NZ", "뉴질랜드"},
    {"level.1", "낮음"},
    {"level.2", "보통"},
    {"level.3", "높음"},
    {"message.noEvent", "해당 일정이 없습니다"},
    {"message.passed", "이 알림 시간은 이미 지났습니다"},
    {"message.notStored", "알림을 저장하지 못했습니다"},
    {"message.unknownType", "알 수 없는 알림 유형입니다"},
};

// pt-PT
const CalendarText kPtPtTexts[] = {
    {"title.US_NFP", "Emprego não agrícola (payroll)"},
    {"content.US_NFP", "A variação do número de pessoas empregadas no mês anterior, excluindo o setor agrícola. A criação de emprego é o principal indicador avançado do consumo. Publicado pelo Gabinete de Estatísticas do Trabalho dos EUA. Um valor acima da previsão é visto como positivo para o dólar norte-americano e um abaixo como negativo."},
    {"title.US_UNEMP", "Taxa de desemprego"},
    {"content.US_UNEMP", "A percentagem da população ativa que esteve desempregada e à procura ativa de emprego no mês anterior. Uma taxa abaixo do esperado apoia a moeda."},
    {"title.US_CPI", "IPC (homólogo)"},
    {"content.US_CPI", "A variação do preço dos bens e serviços comprados pelos consumidores face ao mesmo mês do ano anterior, a principal medida da inflação que a Reserva Federal acompanha."},
    {"title.US_CLAIMS", "Pedidos iniciais de subsídio de desemprego"},
    {"content.US_CLAIMS", "O número de pessoas que pediram o subsídio de desemprego pela primeira vez na semana anterior. Menos pedidos do que o esperado apontam para um mercado de trabalho mais forte."},
    {"title.US_CRUDE", "Inventários de petróleo bruto da EIA"},
    {"content.US_CRUDE", "A variação do número de barris de petróleo bruto detidos por empresas comerciais na semana anterior, segundo a Energy Information Administration. Uma descida das reservas costuma fazer subir o preço do petróleo."},
    {"title.US_RETAIL", "Vendas a retalho (mensal)"},
    {"content.US_RETAIL", "A variação do valor total das vendas a retalho. É a principal medida do consumo, que representa a maior parte da atividade económica."},
    {"title.US_ISM", "PMI industrial do ISM"},
    {"content.US_ISM", "Um inquérito aos gestores de compras da indústria transformadora. Um valor acima de 50 indica expansão e abaixo de 50 contração."},
    {"title.US_API", "Reservas semanais de petróleo bruto do API"},
    {"content.US_API", "A contagem do American Petroleum Institute da variação das reservas comerciais de petróleo bruto na semana anterior, publicada um dia antes do valor oficial."},
    {"title.US_MBA", "Pedidos de crédito à habitação da MBA"},
    {"content.US_MBA", "A variação do número de novos pedidos de crédito à habitação na semana anterior, segundo a Mortgage Bankers Association."},
    {"title.US_BILL", "Leilão de bilhetes do Tesouro a 3 meses"},
    {"content.US_BILL", "A taxa de rendibilidade média dos bilhetes do Tesouro a três meses leiloados pelo Tesouro dos EUA."},
    {"title.US_RIGS", "Sondas petrolíferas ativas da Baker Hughes"},
    {"content.US_RIGS", "O número de sondas petrolíferas ativas nos Estados Unidos na semana anterior, um primeiro sinal da produção futura de petróleo."},
    {"title.US_FED", "Decisão da Fed sobre a taxa de juro"},
    {"content.US_FED", "A taxa a que o Comité Federal de Mercado Aberto deixa os bancos emprestarem saldos entre si de um dia para o outro. As decisões sobre a taxa movem todos os pares do dólar norte-americano."},
    {"title.EU_CPI", "IPC da Zona Euro (homólogo, estimativa rápida)"},
    {"content.EU_CPI", "A primeira estimativa da variação dos preços no consumidor na área do euro face ao ano anterior, publicada pelo Eurostat."},
    {"title.EU_ECB", "Decisão do BCE sobre a taxa de juro"},
    {"content.EU_ECB", "A taxa das operações principais de refinanciamento do Banco Central Europeu, decidida pelo Conselho do BCE."},
    {"title.DE_ZEW", "Sentimento económico ZEW"},
    {"content.DE_ZEW", "Um inquérito a investidores institucionais e analistas sobre as perspetivas económicas para a Alemanha a seis meses."},
    {"title.DE_IFO", "Clima empresarial Ifo"},
    {"content.DE_IFO", "Um inquérito a cerca de 9000 empresas alemãs sobre a situação atual e as suas expectativas."},
    {"title.GB_CPI", "IPC (homólogo)"},
    {"content.GB_CPI", "A variação dos preços no consumidor no Reino Unido face ao mesmo mês do ano anterior, publicada pelo Office for National Statistics."},
    {"title.GB_CLAIM", "Variação dos pedidos de subsídio de desemprego"},
    {"content.GB_CLAIM", "A variação do número de pessoas que pediram prestações de desemprego no mês anterior."},
    {"title.JP_CPI", "IPC subjacente de Tóquio (homólogo)"},
    {"content.JP_CPI", "A variação dos preços no consumidor em Tóquio, excluindo os alimentos frescos, uma primeira leitura da inflação nacional."},
    {"title.JP_BONDS", "Investimento em obrigações estrangeiras"},
    {"content.JP_BONDS", "O fluxo de investimento japonês em obrigações estrangeiras na semana anterior, em milhares de milhões de ienes."},
    {"title.CN_PMI", "PMI industrial Caixin"},
    {"content.CN_PMI", "Um inquérito aos gestores de compras de fabricantes privados chineses. Um valor acima de 50 significa expansão."},
    {"title.AU_EMP", "Variação do emprego"},
    {"content.AU_EMP", "A variação do número de pessoas empregadas na Austrália no mês anterior."},
    {"title.CA_EMP", "Variação do emprego"},
    {"content.CA_EMP", "A variação do número de pessoas empregadas no Canadá no mês anterior."},
    {"title.NZ_GDT", "Índice de preços GDT"},
    {"content.NZ_GDT", "A variação do preço médio dos lacticínios vendidos no leilão Global Dairy Trade, a maior exportação da Nova Zelândia."},
    {"country.US", "Estados Unidos"},
    {"country.EU", "Zona Euro"},
    {"country.DE", "Alemanha"},
    {"country.GB", "Reino Unido"},
    {"country.JP", "Japão"},
    {"country.CN", "China"},
    {"country.AU", "Austrália"},
    {"country.CA", "Canadá"},
    {"country.NZ", "Nova Zelândia"},
    {"level.1", "Baixa"},
    {"level.2", "Média"},
    {"level.3", "Alta"},
    {"message.noEvent", "Este evento não existe"},
    {"message.passed", "A hora deste lembrete já passou"},
    {"message.notStored", "Não foi possível guardar o lembrete"},
    {"message.unknownType", "Tipo de lembrete desconhecido"},
};

// Ties a language code to its table. The tables are separate arrays, so this common form with a
// pointer and a length is what lets one loop walk through them even if their row counts come to
// differ.
struct CalendarLanguage {
    // Used as the hash key exactly as spelled here, so it must be the very string languageFor()
    // returns: "zh-Hant-TW" is found, "zh-hant-tw" is not.
    const char* code;
    // Points at the first row and owns nothing. The tables live at namespace scope, so the pointer
    // stays valid for as long as the program runs.
    const CalendarText* texts;
    // Has to travel with the pointer, because a pointer to the first row no longer tells how long
    // the array is. calendarTable() uses it as its loop bound, so a count above the real one would
    // read past the table.
    qsizetype count;
};

// Takes the table as a reference to an array, so the compiler works out N from the table's own
// definition. Adding or removing a row changes the count with no second place to edit: a table of
// 64 rows gives N = 64. A plain pointer does not match this parameter, so a table whose length is
// lost fails to compile instead of getting a wrong count.
template <qsizetype N>
constexpr CalendarLanguage calendarLanguage(const char* code, const CalendarText (&texts)[N]) {
    // The values fill the fields of CalendarLanguage in the order they are declared, so a change
    // to that order has to be made here as well.
    return {code, texts, N};
}

// The register of translated languages: both calendarTable() and languages() are built from it, so
// a table that is not entered here is not used. A new language whose code is a bare lower-case
// subtag, like "de", needs no more than its table and an entry. A code with a script or region,
// like "pt-PT", also needs its own branch in languageFor(), which otherwise compares just the
// first part of a tag. If a code were entered twice, the two tables would merge, with later rows
// replacing earlier ones.
const CalendarLanguage kCalendarLanguages[] = {
    calendarLanguage("zh-Hans", kZhHansTexts), calendarLanguage("zh-Hant-TW", kZhHantTwTexts),
    calendarLanguage("vi", kViTexts),          calendarLanguage("ja", kJaTexts),
    calendarLanguage("th", kThTexts),          calendarLanguage("de", kDeTexts),
    calendarLanguage("it", kItTexts),          calendarLanguage("es", kEsTexts),
    calendarLanguage("hi", kHiTexts),          calendarLanguage("ms", kMsTexts),
    calendarLanguage("ko", kKoTexts),          calendarLanguage("pt-PT", kPtPtTexts),
};

// The refusals of the calendar, by key.
const std::pair<const char*, const char*> kCalendarMessages[] = {
    {"noEvent", "There is no such event"},
    {"passed", "The time of this reminder has passed"},
    {"notStored", "The reminder could not be stored"},
    {"unknownType", "Unknown reminder type"},
};

using CalendarTable = QHash<QString, QHash<QString, QString>>;

// Gives access to the one shared lookup table, indexed first by language code and then by text
// key. For example, "de" and then "level.3" leads to "Hoch". English is not among the outer keys,
// and text() relies on that absence to report that there is nothing to translate.
const CalendarTable& calendarTable() {
    // The lambda is called on the spot to initialise a function-local static. The language
    // guarantees that this runs once, on the first call, even if several threads arrive together;
    // later calls skip it. Since the table is const afterwards, concurrent readers need no lock.
    static const CalendarTable table = [] {
        // Filled as an ordinary local, so that the finished table itself can be const.
        CalendarTable made;
        for (const CalendarLanguage& language : kCalendarLanguages) {
            // The subscript creates an empty inner hash the first time a code is seen. The
            // reference stays good through the inner loop because nothing is added to the outer
            // hash until the next language, which could otherwise move its entries; the next round
            // takes a new reference.
            QHash<QString, QString>& texts = made[QString::fromLatin1(language.code)];
            // Keys and texts are decoded differently on purpose. Keys are ASCII, where Latin-1
            // gives the same characters, while the texts hold multi-byte UTF-8, and reading "Höhe"
            // or any Chinese text as Latin-1 would garble it.
            for (qsizetype i = 0; i < language.count; ++i)
                texts.insert(QString::fromLatin1(language.texts[i].key), QString::fromUtf8(language.texts[i].text));
        }
        return made;
    }();
    // Handed out by reference, so a lookup does not copy the outer hash. The static lives until
    // the program ends, so callers may hold on to the reference while they search.
    return table;
}

// The text of the key in the language, else the English one given.
QString calendarText(const QString& key, const QString& language, const QString& english) {
    // This helper stands outside the CalendarTexts namespace, hence the qualified name. The
    // function itself is defined further down.
    const QString text = CalendarTexts::text(key, language);
    // Three cases end in the English text: a language without a table (including "en" and the
    // empty string), a key the table lacks, and a row with an empty text. With "title.US_CPI",
    // "de" gives "Verbraucherpreisindex (Jahr)", while "en" returns the English argument
    // unchanged.
    return text.isEmpty() ? english : text;
}

// Replaces one display field in place, using the field's present content as the fallback. That
// makes the order of calls matter: the object should still be in English when it gets here. If a
// German object were passed again with "en", no text would be found and the German would stay,
// because the fallback is whatever the field holds at that moment.
void calendarTranslate(QJsonObject& object, const char* field, const QString& key, const QString& language) {
    // Converted once, since the name is needed for the check, the read and the write.
    const QString name = QString::fromLatin1(field);
    // Without this check the insert would add the field to objects that came without it, and the
    // translated JSON would have another shape than the English one. The fields are expected to
    // hold strings: toString() on another kind of value gives an empty string, which would then
    // serve as the fallback.
    if (object.contains(name))
        object.insert(name, calendarText(key, language, object.value(name).toString()));
}

} // namespace

namespace CalendarTexts {

// The codes that have a table, in the order of kCalendarLanguages. English is left out, so a
// caller that lists the languages on offer has to add it, and a check against this list alone
// would take "en" for unsupported. languageFor() deals with English before it consults the list.
const QStringList& languages() {
    // Built once on first use and then shared, in the same way as the lookup table. languageFor()
    // searches this list for most of its tags, so making it anew each time would cost a dozen
    // string conversions per search.
    static const QStringList codes = [] {
        QStringList made;
        // Taken from the same register as the lookup table, so a code listed here has texts behind
        // it and the two cannot fall out of step.
        for (const CalendarLanguage& language : kCalendarLanguages)
            made.append(QString::fromLatin1(language.code));
        return made;
    }();
    // A reference to the static list; a caller that wants to change the list has to take a copy.
    return codes;
}

// Maps a language tag of a client to one of the codes used here. The result is "en", a code from
// languages(), or an empty string for a language without texts. "en" and the empty string are kept
// apart on purpose: both leave the texts in English, but the first says that English was asked
// for, and languageOfAcceptLanguage() depends on that difference. Examples: "en_GB" gives "en",
// "de-AT" gives "de", "pt-BR" gives "pt-PT", "zh-HK" gives "zh-Hant-TW" and "fr" gives an empty
// string.
QString languageFor(const QString& tag) {
    // Accepts both the underscore of locale names and the hyphen of language tags, so " ja_JP "
    // and "ja-JP" both split into "ja" and "JP". The replacement works on the trimmed copy, not on
    // the caller's string. Skipping empty parts means that a stray separator does no harm: "-de"
    // still starts with "de".
    const QStringList parts = tag.trimmed().replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    // An empty tag, or one made of blanks and separators such as "--", leaves no parts. The check
    // must come before first(), which may not be called on an empty list.
    if (parts.isEmpty())
        return QString();
    // Tags are compared without regard to case, so "DE-at" and "de-AT" mean the same. The first
    // part alone decides, except for Chinese, where the script and the region count too.
    const QString language = parts.first().toLower();
    // Answered here because English has no table, so the search in languages() at the end would
    // not find it and would report it as unsupported.
    if (language == QLatin1String("en"))
        return QStringLiteral("en");
    // Chinese has two tables, so the first part is not enough to choose between them. It also has
    // to be settled before the final search, because the list holds "zh-Hans" and "zh-Hant-TW" but
    // no bare "zh".
    if (language == QLatin1String("zh")) {
        // Traditional by its script, or by Taiwan, Hong Kong and Macau where no script is named.
        bool traditional = false, simplified = false;
        // Starts after the language part and looks at the remaining parts one by one, so a script
        // or region is recognised wherever it stands. Other parts, such as "CN" or "SG", set
        // neither flag. A bare "zh" has nothing to look at and ends up as simplified.
        for (const QString& part : parts.mid(1)) {
            // Lower-cased for the comparisons below, because scripts are usually written "Hant"
            // and regions "TW", and clients do not all keep to that.
            const QString p = part.toLower();
            // An explicit traditional script counts whatever the region is: "zh-Hant-CN" gives
            // "zh-Hant-TW".
            traditional = traditional || p == QLatin1String("hant");
            // An explicit simplified script is remembered separately, since it has to overrule a
            // region that would otherwise mean traditional.
            simplified = simplified || p == QLatin1String("hans");
            // A region implies traditional just as long as no simplified script has been seen. In
            // "zh-Hans-HK" the part "Hans" comes first and sets simplified, so "HK" leaves
            // traditional false. In "zh-HK" nothing stands in the way and traditional becomes
            // true. The "traditional ||" keeps a value that an earlier part has already set.
            if (p == QLatin1String("tw") || p == QLatin1String("hk") || p == QLatin1String("mo"))
                traditional = traditional || !simplified;
        }
        // Simplified is tested again because the loop can set both flags: in the unusual order
        // "zh-TW-Hans" the region is read before the script. The second test makes the result
        // independent of the order of the parts. It also means that simplified wins if a tag names
        // both scripts, and that Chinese with neither flag set is simplified.
        return traditional && !simplified ? QStringLiteral("zh-Hant-TW") : QStringLiteral("zh-Hans");
    }
    // There is one Portuguese table, and it serves the whole language: "pt", "pt-PT" and "pt-BR"
    // all lead to it. Without this branch a Portuguese tag would fail the search below, because
    // the list holds "pt-PT" and the search is for the bare "pt".
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt-PT");
    // The remaining codes in the list are bare language names, so the region can be ignored:
    // "es-MX" searches for "es". The codes with a hyphen cannot be hit here, as the language part
    // holds no hyphen, which is why zh and pt are settled above.
    return languages().contains(language) ? language : QString();
}

// Picks the language from the value of an Accept-Language header, where entries are separated by
// commas and may carry a weight, as in "de;q=0.7, ja;q=0.9, fr". Entries without texts here drop
// out first, and the heaviest of the rest wins. In this example "fr" is dropped although its
// weight is 1, and "ja" beats "de" with 0.9 against 0.7. The result is "en", a code from
// languages(), or an empty string if no entry can be served, so the caller can apply a default of
// its own.
QString languageOfAcceptLanguage(const QByteArray& header) {
    // One entry of the header that can be served. Entries that are refused or unsupported are not
    // turned into a Choice, so the sort does not have to deal with them.
    struct Choice {
        // The code after mapping by languageFor(), not the tag as sent: "de-AT" is kept as "de".
        // Two entries may therefore carry the same language, which does no harm, because just the
        // first after sorting is used.
        QString language;
        // The entry's q value, or 1 if none was given. Larger means preferred.
        double weight;
        qsizetype at;
    };
    // Filled in the order of the header. The stable sort further down relies on that order to
    // settle equal weights.
    QList<Choice> choices;
    // An empty header still gives one part, which is itself empty. It passes through the loop,
    // maps to no language and leaves the list of choices empty, so no special case is needed.
    const QList<QByteArray> parts = header.split(',');
    // Goes from left to right, which puts the choices into the client's own order of mention.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The language tag is the first field and its parameters follow: "ja;q=0.9" becomes "ja"
        // and "q=0.9". A split yields at least one field even for an empty part, so first()
        // further down is valid.
        const QList<QByteArray> fields = parts[i].split(';');
        // The weight of an entry that names none, as HTTP defines it. It has to be set anew for
        // each entry, or the weight of one would carry over to the next: in "de;q=0.3,it" the
        // entry "it" counts 1, not 0.3.
        double weight = 1.0;
        // Skips the tag and looks through the parameters. Those that do not begin with "q=" are
        // passed over, and if a weight is given twice, the later one counts.
        for (const QByteArray& field : fields.mid(1)) {
            // Blanks are allowed around the separators, so "de; q=0.8" has to be read like
            // "de;q=0.8". Untrimmed, the field would begin with a blank, the test for "q=" would
            // fail, and the entry would wrongly keep the weight 1.
            const QByteArray f = field.trimmed();
            // Leaves the two characters "q=" out of the number: from "q=0.8" the text "0.8" is
            // converted.
            if (f.startsWith("q=")) {
                bool ok = false;
                // The conversion of a byte array uses the C locale, so the decimal separator is a
                // point whatever the locale of the machine.
                weight = f.mid(2).toDouble(&ok);
                // A weight that cannot be read, as in "de;q=abc", becomes 0, and the test for a
                // positive weight below then drops the entry. It is thus ignored instead of being
                // taken at the full weight of 1.
                if (!ok)
                    weight = 0;
            }
        }
        // Trimmed because a blank usually follows the comma, as in "de, ja". The wildcard "*"
        // needs no treatment of its own: it is no known language, so it maps to an empty string
        // and drops out.
        const QString language = languageFor(QString::fromLatin1(fields.first().trimmed()));
        // Two reasons to leave an entry out: there are no texts for it, or its weight is 0, which
        // in HTTP means that the client does not want it. English passes the first test because
        // languageFor() answers "en" for it. So "en,de;q=0.9" yields "en"; if English were
        // reported as empty, German would win although the client prefers English.
        if (!language.isEmpty() && weight > 0)
            choices.append({language, weight, i});
    }
    // Heaviest first. The sort must be stable: entries of equal weight then stay in the header's
    // order, so "it,de" gives "it" and "de,it" gives "de". A plain std::sort could return either.
    // The comparison must also stay a strict "greater than", since a "greater or equal" breaks the
    // ordering rules the algorithm requires.
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.weight > b.weight; });
    // The emptiness test protects first(), which may not be called on an empty list. The empty
    // result covers a missing header as well as one that names just unsupported languages, such as
    // "fr,nl;q=0.5".
    return choices.isEmpty() ? QString() : choices.first().language;
}

// Looks up one text and reports a miss as an empty string, without falling back to English;
// calendarText() adds the fallback. That keeps this function usable for finding out whether a
// translation exists. The language has to be a code as languageFor() returns it, because tags are
// not mapped here: "de" is found, "de-AT" is not.
QString text(const QString& key, const QString& language) {
    // The first call in the program builds the table, so it takes longer than those that follow.
    const CalendarTable& table = calendarTable();
    // Searches without creating an entry, so a language that is not there leaves the table as it
    // is. The result is an iterator to the inner hash, which avoids copying it.
    const auto texts = table.constFind(language);
    // The iterator must be compared with the end before it is followed; "en" and the empty string
    // end here, having no table. For a known language, value() itself returns an empty string if
    // the key is missing, so both kinds of miss look the same to the caller.
    return texts == table.cend() ? QString() : texts->value(key);
}

// Lists the text keys, with the zh-Hans table standing in for the rest, as the tables are meant to
// carry the same keys. Its 64 rows are 24 titles, 24 contents, 9 countries, 3 levels and 4
// messages. A new key therefore belongs in that table too; added just to another language, it
// would work in lookups but not show up here.
QStringList keys() {
    // Made anew on each call, unlike the list of languages, so the caller owns what it gets.
    QStringList all;
    // Walks through the array itself and not the hash, so the keys come in the order in which they
    // are written in the table. A QHash would give them in no fixed order.
    for (const CalendarText& text : kZhHansTexts)
        all.append(QString::fromLatin1(text.key));
    return all;
}

// Finds the key of a refusal by its English wording: "The time of this reminder has passed" gives
// "message.passed". The comparison is exact, so the wording in kCalendarMessages has to match the
// refusal character for character. If a sentence is changed where it is produced but not in that
// list, the refusal quietly stays in English.
QString messageKey(const QString& english) {
    for (const auto& [key, message] : kCalendarMessages)
        if (english == QLatin1String(message))
            return QStringLiteral("message.") + QString::fromLatin1(key);
    // An empty key marks a text that is not one of the listed refusals; message() then passes it
    // on as it is.
    return QString();
}

// Translates one release, that is, its event title and the name of its country. The object is
// taken by value, so the caller's copy keeps its English and can be translated again for someone
// else; Qt shares the data until the first change, which makes the copy cheap. Inside this
// function the parameter hides the function's own name. detail() uses this function for the rows
// of its history.
QJsonObject release(QJsonObject release, const QString& language) {
    // The title is found through the indicator's code and not through the English title, so a
    // change in the English wording does not break the translation. The id has to be a JSON
    // string: a JSON number would give an empty string here, and the conversion would then yield
    // 0. If no indicator is found, the title stays as it is, and the country below is still
    // translated. An indicator with the code "US_NFP" leads to the key "title.US_NFP".
    if (const CalendarIndicator* indicator =
            calendarIndicatorById(release.value(QStringLiteral("calendarEconomicId")).toString().toLongLong()))
        calendarTranslate(release, "eventTitle", QStringLiteral("title.") + indicator->code, language);
    // Does not depend on the indicator, so it stands outside the condition. The key comes from
    // countryCode, which is left unchanged: "JP" gives "country.JP" and in German "Japan". If the
    // code is missing, the key is just "country.", no table has it, and the name stays in English.
    calendarTranslate(release, "countryName", QStringLiteral("country.") + release.value(QStringLiteral("countryCode")).toString(),
                      language);
    // The parameter itself is returned, with its other fields, such as ids and codes, as they came
    // in.
    return release;
}

// Translates the page of one event: its title, the description of the indicator, and the past
// releases listed with it. As in release(), the object is a copy and the caller's stays in
// English. The two parts are independent of each other, so the history is translated even if the
// event's own indicator is not found.
QJsonObject detail(QJsonObject detail, const QString& language) {
    // Here the indicator's id stands in the field "id", while a release carries it as
    // "calendarEconomicId". That is why the title is handled here and not by passing the whole
    // object to release(). Again it has to be a string of digits.
    if (const CalendarIndicator* indicator = calendarIndicatorById(detail.value(QStringLiteral("id")).toString().toLongLong())) {
        // Uses the same key as the title of a release, so an event has the same name in the list
        // and on its own page.
        calendarTranslate(detail, "eventTitle", QStringLiteral("title.") + indicator->code, language);
        // The explanation of what the indicator measures; of the translated objects here, the
        // detail is the one with this field. For "DE_IFO" the key is "content.DE_IFO".
        calendarTranslate(detail, "eventContent", QStringLiteral("content.") + indicator->code, language);
    }
    // toArray() returns a value of its own, so the changes made below do not reach the detail
    // until the array is put back. If the field is missing or is no array, the result is an empty
    // array and the loop does nothing.
    QJsonArray history = detail.value(QStringLiteral("calendarEconomicRecordList")).toArray();
    for (QJsonValueRef entry : history)
        entry = release(entry.toObject(), language);
    // Replaces the English list with the translated one; without this step the work of the loop
    // would be thrown away. The insert is unconditional, so a detail that came without a history
    // leaves with an empty one.
    detail.insert(QStringLiteral("calendarEconomicRecordList"), history);
    // Codes, ids and figures in the detail are not touched, so a client can still compare them
    // across languages.
    return detail;
}

// Translates the filter choices of the calendar, the countries and the levels of importance. The
// two lists have the same form, entries with a code and a name under different field names, so one
// lambda does both. It works on the parameter, which is a copy, and the caller's object stays in
// English.
QJsonObject categories(QJsonObject categories, const QString& language) {
    // Captures by reference so that it can change the function's own copy of the categories and
    // read the language. That is sound because the lambda is called just within this function. Its
    // arguments name, in this order, the list, the field with the code, the field with the name,
    // and the beginning of the key; all four are plain strings, so the compiler would not notice
    // if two were swapped.
    const auto translateList = [&](const char* list, const char* code, const char* name, const char* prefix) {
        // A copy of the list, separate from the object it came from, so it has to be inserted
        // again at the end.
        QJsonArray entries = categories.value(QString::fromLatin1(list)).toArray();
        // As in detail(), the reference type is needed so that the assignment at the end of the
        // loop body reaches the array.
        for (QJsonValueRef value : entries) {
            // The entry is taken out as an object of its own, because calendarTranslate() needs a
            // QJsonObject it can change, and the array element is not one.
            QJsonObject entry = value.toObject();
            // Joins the prefix and the entry's code into the key: "country." and "GB" give
            // "country.GB", "level." and "3" give "level.3", which is "Hoch" in German. The code
            // has to be a JSON string here as well. A level sent as the number 3 would give the
            // key "level.", which no table has, and its name would stay in English.
            calendarTranslate(entry, name,
                              QString::fromLatin1(prefix) + entry.value(QString::fromLatin1(code)).toString(), language);
            // Writes the changed copy back into the array; until this line the element still holds
            // the English name.
            value = entry;
        }
        // Completes the chain from entry to array to object. A list that was missing is added as
        // an empty array, as with the history in detail().
        categories.insert(QString::fromLatin1(list), entries);
    };
    // The prefix ends in the dot, because the lambda joins prefix and code with nothing in
    // between. The country names come from the same keys as in release(), so the filter and the
    // rows of the calendar show the same name.
    translateList("countryCategoryDTOList", "countryCategoryCode", "countryCategoryName", "country.");
    // The tables know the levels "1" to "3"; an entry with another code keeps the name it came
    // with.
    translateList("levelCategoryDTOList", "levelCategoryCode", "levelCategoryName", "level.");
    // The order of the entries and their codes are unchanged, so a choice made in one language
    // selects the same thing in another.
    return categories;
}

// Translates a refusal from its English sentence, so the code that refuses can go on returning
// plain English and needs to know nothing about languages. With "de", "Unknown reminder type"
// becomes "Unbekannte Art der Erinnerung".
QString message(const QString& english, const QString& language) {
    // The sentence is first turned into a key, since the tables are indexed by key and not by
    // English wording.
    const QString key = messageKey(english);
    // A sentence without a key is returned unchanged, so messages from elsewhere may pass through
    // here as well. One with a key still falls back to the same English sentence if the language
    // has no text for it, as with "en".
    return key.isEmpty() ? english : calendarText(key, language, english);
}

} // namespace CalendarTexts
} // namespace sandbox
